#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

/// A camera `height` above the origin that looks straight down, with +z up the screen.
engine::Camera& CameraAbove(float height);

/// A level square in the side's colour, `side` wide.
std::shared_ptr<engine::Mesh> Plate(float side);

engine::MeshRenderer& Place(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                            engine::Vec3 position = {});

std::shared_ptr<engine::Material> MaterialOf(const char* shader);

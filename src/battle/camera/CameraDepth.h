#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

/// Has the camera on its object render a depth texture.
class CameraDepth : public engine::Component {
public:
    void Start() override { Owner().GetComponent<engine::Camera>().RendersDepthTexture = true; }
};

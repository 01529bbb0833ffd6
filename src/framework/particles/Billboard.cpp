/*
 * Copies the main camera's forward direction on each update; without a camera, nothing turns.
 */
#include "framework/particles/Billboard.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

void Billboard::Update() {
    if (const engine::Camera* camera = engine::Camera::Main()) Owner().SetForward(camera->Owner().Forward());
}

#pragma once

/// Makes the objects that the game starts with: its flow controller, resources, switches, settings and camera.
void BuildStartScene();

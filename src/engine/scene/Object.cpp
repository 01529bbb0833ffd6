/*
 * Numbers objects from 1 upwards through a shared counter, or with 0 while no application exists.
 */
#include "engine/scene/Object.h"

#include "engine/core/Application.h"

namespace engine {
namespace {

struct InstanceIds {
    int Last = 0;
};

}  // namespace

Object::Object() : _instanceId(Application::Exists() ? ++Shared<InstanceIds>().Last : 0) {}

}  // namespace engine

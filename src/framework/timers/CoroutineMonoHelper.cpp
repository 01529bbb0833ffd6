/*
 * Keeps one helper component on a lasting root object, adding it on the first call and finding it
 * again afterwards.
 */
#include "framework/timers/CoroutineMonoHelper.h"

#include "framework/scene/Define.h"

namespace Pellory {

CoroutineMonoHelper& CoroutineMonoHelper::Instance() {
    return Define::LastingRoot("CoroutineMonoHelper").GetOrAddComponent<CoroutineMonoHelper>();
}

}  // namespace Pellory

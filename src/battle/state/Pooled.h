#pragma once

#include <string>

#include "framework/resources/ResourcesService.h"

/// A pooled instance of a template that a battle cannot do without: the run ends when the archive lacks it.
inline engine::GameObject& TakePooled(const std::string& name, const Pellory::BundleName& archive) {
    engine::GameObject* object = Pellory::ResourcesService::Instance().GetObjFromBundlePool(name, archive);
    if (!object)
        throw engine::FatalError(
            fmt::format("A battle needs the template \"{}\" of the archive {}", name, archive.Text));
    return *object;
}

/// The same outside any pool.
inline engine::GameObject& MakeUnpooled(const std::string& name, const Pellory::BundleName& archive) {
    Pellory::ResourcesService& resources = Pellory::ResourcesService::Instance();
    resources.LoadBundle(archive);
    engine::GameObject* object = resources.GetGameObject(archive, name);
    if (!object)
        throw engine::FatalError(
            fmt::format("A battle needs the template \"{}\" of the archive {}", name, archive.Text));
    return *object;
}

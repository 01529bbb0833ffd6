/*
 * Looks up SDK values by key in a properties file and caches them in a shared map. The game's id
 * and secret come from the application settings instead.
 */
#include "services/bridge/BraskenMobileContent.h"

#include "engine/core/Application.h"
#include "services/bridge/PropertyReader.h"

using namespace engine;

namespace {

struct Cache {
    std::map<std::string, std::string> iosDataList;
};

std::string PackageAssets() {
    return fmt::format("jar:file://{}!/assets//", App().Host.Device().AssetFolder.parent_path().string());
}

/// The package's assets lie unpacked in the asset folder.
std::filesystem::path Resolve(const std::string& address) {
    const std::string package = PackageAssets();
    if (!address.starts_with(package)) return address;
    return App().Host.Device().AssetFolder / address.substr(package.size());
}

}  // namespace

std::string BraskenMobileContent::IOSFilePath() {
    return PackageAssets() + "IOSData.properties";
}

void BraskenMobileContent::ReadData(const std::string& filePath) {
    auto& values = Shared<Cache>().iosDataList;
    // Cleared before the file is read, so a failed read leaves the cache empty.
    values.clear();
    const PropertyReader file(Resolve(filePath));
    for (const std::string& key : file.Keys()) values.emplace(key, file.at(key));
}

std::string BraskenMobileContent::GetIOSDataByKey(const std::string& dataKey) {
    const auto& values = Shared<Cache>().iosDataList;
    // A cache of at most one entry counts as not loaded. The reference above stays valid and sees
    // the new entries, because ReadData refills the same map.
    if (values.size() <= 1) ReadData(IOSFilePath());
    if (!values.contains(dataKey)) Fail("未查询到key：{}", dataKey);
    return values.at(dataKey);
}

std::string BraskenMobileContent::GameId() {
    return App().Settings.Text("publisher.gameId");
}

std::string BraskenMobileContent::GameSecret() {
    return App().Settings.Text("publisher.gameSecret");
}

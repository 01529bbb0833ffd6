/*
 * Holds what the bridges share: JSON text for labels, the creation of the message receivers, the
 * log prefix and a debug switch kept in one shared record.
 */
#include "services/bridge/BraskenMobileBase.h"

#include "engine/core/Json.h"
#include "services/bridge/BraskenMobileManger.h"
#include "services/server/BraskenMobileServicesBase.h"

using namespace engine;

namespace {

struct DebugSwitch {
    bool IsOn = false;
};

}  // namespace

std::string LabelsAsJson(const Labels& labels) {
    return ToJson(labels).dump();
}

void BraskenMobileBase::InitManager() {
    // InitManager may be called repeatedly, as the editor bridge does, since a receiver that
    // exists is left in place.
    BraskenMobileManger::CreateIfMissing("BraskenMobile");
    BraskenMobileServicesBase::InitManager();
}

void BraskenMobileBase::BraskenLog(std::string_view message) {
    LogInfo("Brasken->{}", message);
}

bool BraskenMobileBase::DebugUrl() {
    return Shared<DebugSwitch>().IsOn;
}

void BraskenMobileBase::setDebugUrl(bool debug) {
    Shared<DebugSwitch>().IsOn = debug;
}

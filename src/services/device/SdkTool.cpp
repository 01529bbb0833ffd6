#include "services/device/SdkTool.h"

#include "engine/core/Application.h"
#include "engine/java/JavaObject.h"

using namespace engine;

namespace {

constexpr char kIntentClass[] = "android.content.Intent";

}  // namespace

void SdkTool::OpenRate() {
    try {
        const JavaValue page =
            JavaObject::Class("android.net.Uri").Call("parse", {"market://details?id=" + App().Identifier()});
        const JavaObject intent =
            JavaObject::New(kIntentClass, {JavaObject::Class(kIntentClass).Field("ACTION_VIEW"), page});
        intent.Call("setPackage", {"com.android.vending"});
        JavaObject::Activity().Call("startActivity", {intent});
    } catch (const std::exception& error) {
        LogWarning("The store page cannot be opened: {}", error.what());
    }
}

bool SdkTool::IsOpenNotifySetting() {
    try {
        const JavaObject type = JavaObject::Class("android.support.v4.app.NotificationManagerCompat");
        const auto manager = std::get<JavaObject>(type.Call("from", {JavaObject::Activity()}));
        return std::get<bool>(manager.Call("areNotificationsEnabled"));
    } catch (const std::exception& error) {
        LogWarning("The notification setting cannot be read: {}", error.what());
        return true;
    }
}

void SdkTool::OpenNotify() {
    try {
        const JavaObject activity = JavaObject::Activity();
        const JavaObject intent = JavaObject::New(kIntentClass, {});
        intent.Call("setAction",
                    {JavaObject::Class("android.provider.Settings").Field("ACTION_APP_NOTIFICATION_SETTINGS")});
        intent.Call("putExtra", {"app_package", App().Identifier()});
        intent.Call("putExtra", {"app_uid", Unbox<JavaObject>(activity.Call("getApplicationInfo")).Field("uid")});
        activity.Call("startActivity", {intent});
    } catch (const std::exception& error) {
        LogWarning("The notification settings cannot be opened: {}", error.what());
    }
}

std::string SdkTool::GetCountry() {
    const auto locale = Unbox<JavaObject>(JavaObject::Class("java.util.Locale").Call("getDefault"));
    return Unbox<std::string>(locale.Call("getCountry"));
}

void SdkTool::Restart() {
    Unbox<JavaObject>(JavaObject::Activity().Call("getApplication")).Call("doRestart", {1});
}

#pragma once

#include "services/server/ServerOperations.h"

/// The way out to the server API of the publisher's Android SDK: each operation is one static Java call.
class BraskenMobileServicesAndroid : public ServerOperations<BraskenMobileServicesAndroid> {
public:
    /// Shows the SDK's notice of an update.
    static void aa() {
        InitManager();
        engine::JavaObject::Class("com.kelvane.cn.core.ApiManager")
            .Call("update", {engine::JavaObject::Activity(), "更新说明", "下载地址"});
    }

private:
    friend ServerOperations;

    static engine::JavaObject PluginClass() { return engine::JavaObject::Class("com.kelvane.base.ApiManager"); }
    static void CallApi(Text method, const engine::JavaArguments& arguments) { PluginClass().Call(method, arguments); }
};

/// The bridge of this build.
using BraskenMobileServices = BraskenMobileServicesAndroid;

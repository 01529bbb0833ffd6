#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

/// A switch with its caption.
class Com_Select : public engine::Container {
public:
    static constexpr const char* kAddress = "ui://rt6m03uqglvjz";

    /// Makes `eventCallBack` the only thing that a tap does.
    void InitData(engine::Handler<> eventCallBack) { Btn_Select->Tapped.Set(std::move(eventCallBack)); }
    void UpdateState(bool isOn) { Btn_Select->SetSelected(isOn); }
    void SetTitle(std::string str) { Text_Title->SetText(std::move(str)); }

    engine::Ref<engine::Label> Text_Title;
    engine::Ref<engine::Button> Btn_Select;

protected:
    void OnBuilt() override {
        Text_Title = Get<engine::Label>("Text_Title");
        Btn_Select = Get<engine::Button>("Btn_Select");
    }
};

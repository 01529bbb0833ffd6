#include "meta/tutorial/UIFingerController.h"

using namespace engine;

void UIFingerController::GetAllComponent() {
    Com_Finger = Get<Container>("Com_Finger");
}

void UIFingerController::SetValues(const BaseClass::WindowValues& values) {
    const auto* target = values.empty() ? nullptr : std::any_cast<Widget*>(&values.front());
    _targetObj = target ? *target : nullptr;
}

void UIFingerController::OpenPanel() {
    // A modal window would keep the player from the very control that it points at.
    SetModal(false);
    BaseUi::OpenPanel();
    Point();
}

void UIFingerController::Point() {
    if (_targetObj) Com_Finger->SetPosition(RootToLocal(_targetObj->LocalToRoot()));
}

/*
 * Shows and hides a window by adding it to a stage and removing it, so having a parent is what
 * showing means.
 */
#include "engine/widgets/Window.h"

#include "engine/widgets/Stage.h"

namespace engine {

void Window::SetContent(Container& content) {
    if (_content) _content->RemoveFromParent();
    _content = content;
    Name = content.Name;
    content.FillParent();
    Add(content);
}

void Window::Show() {
    Show(Stage::Main());
}

void Window::Show(Stage& stage) {
    if (IsShowing()) return;
    // Set before the stage gets the window; a later `SetModal` affects touches but not this.
    _darkens = _isModal;
    stage.Add(*this);
    if (!std::exchange(_isInitialised, true)) OnInit();
    DoShowAnimation();
}

void Window::Hide() {
    if (IsShowing()) DoHideAnimation();
}

void Window::HideImmediately() {
    if (!IsShowing()) return;
    RemoveFromParent();
    OnHide();
}

Widget* Window::HitTest(Vec2 point) {
    Widget* hit = Container::HitTest(point);
    // A modal window takes the touches that its children leave.
    return hit || !_isModal ? hit : this;
}

}  // namespace engine

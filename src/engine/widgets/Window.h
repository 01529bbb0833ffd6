#pragma once

#include "engine/widgets/Container.h"

namespace engine {

/// A component that covers a stage while it is shown. Derive from it, give it its content, and override the hooks.
/// `Get`, `GetController` and `GetTransition` look into the content.
class Window : public Container {
public:
    Window() { FillParent(); }

    /// Throws while it has none.
    Container& Content() const { return *_content; }
    /// The content covers the window, which takes its name.
    void SetContent(Container& content);

    /// Puts it on the main stage, or on `stage`; then `OnInit` runs, the first time only, and `DoShowAnimation`.
    void Show();
    void Show(Stage& stage);
    /// Runs `DoHideAnimation` when it is showing.
    void Hide();
    /// Takes it off its stage; then `OnHide` runs.
    void HideImmediately();
    bool IsShowing() const { return Parent() != nullptr; }

    /// A modal window stops every touch. The stage darkens what lies below the topmost window that was shown as one.
    bool IsModal() const { return _isModal; }
    void SetModal(bool modal) { _isModal = modal; }

    Widget* HitTest(Vec2 point) override;

protected:
    virtual void OnInit() {}
    /// Ends by calling `OnShown`.
    virtual void DoShowAnimation() { OnShown(); }
    virtual void OnShown() {}
    /// Ends by calling `HideImmediately`.
    virtual void DoHideAnimation() { HideImmediately(); }
    virtual void OnHide() {}
    const Container& Scope() const override { return _content ? *_content : Container::Scope(); }

private:
    friend class Stage;

    Ref<Container> _content;
    bool _isModal = false;
    bool _darkens = false;
    bool _isInitialised = false;
};

}  // namespace engine

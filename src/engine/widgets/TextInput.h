#pragma once

#include "engine/widgets/Label.h"

namespace engine {

/// A text that the player writes: a tap gives it the keyboard, a tap elsewhere takes that away.
class TextInput : public Label {
public:
    TextInput() { SetSolid(true); }

    /// Shown, paler, while the text is empty.
    void SetPrompt(std::string prompt);
    bool HasFocus() const;
    /// Appends what the keyboard sent, as far as there is room.
    void Type(std::string_view text);
    void Erase();

    bool IsControl() const override { return true; }
    bool Apply(const Attribute& attribute) override;

    Event<> Changed;

protected:
    RichText Content() const override;
    void Draw(Canvas& canvas) override;

private:
    std::string _prompt;
    std::size_t _maxLength = 500;  ///< In characters.
};

}  // namespace engine

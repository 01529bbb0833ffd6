/*
 * Ties four switches to the audio mute flags and the player's stored settings. A tap flips the
 * stored value, plays the click and then redraws all four from what is stored, so the switches
 * hold no state of their own. `Bind` has to come before `Refresh`, which uses the references that
 * it fills.
 */
#include "ui/components/PlayerSwitches.h"

#include "audio/AudioServices.h"
#include "data/PlayerDataServices.h"
#include "ui/UIServices.h"
#include "ui/text/LanguageHelper.h"

void PlayerSwitches::Bind(const engine::Container& window, const std::array<const char*, 4>& names) {
    // The click comes after the change, so that switching the sound off is silent and switching it on is heard.
    const auto bind = [&](const char* name, engine::Action flip) -> Com_Select& {
        auto& select = window.Get<Com_Select>(name);
        // `flip` is copied because the parameter ends with this call, while `this` is kept as a
        // bare pointer: the object must stay in place for as long as the buttons can be tapped.
        select.InitData([this, flip] {
            flip();
            UIServices::PlayNormalBtnSound();
            Refresh();
        });
        return select;
    };
    AudioServices& audio = AudioServices::Instance();
    PlayerDataServices& player = PlayerDataServices::Instance();
    _music = bind(names[0], [&audio] { audio.SetBGMMute(!audio.IsBGMMute); });
    _sound = bind(names[1], [&audio] { audio.SetMute(!audio.IsMute); });
    _shake = bind(names[2], [&player] { player.ChangeShake(); });
    _shadows = bind(names[3], [this, &player] {
        player.ChangeShadow();
        // Raised after the setting has changed, but before the click and the redraw.
        ShadowsChanged();
    });
}

void PlayerSwitches::Refresh() const {
    constexpr int kMusicText = 100007, kSoundText = 100008, kShakeText = 100009, kShadowsText = 100228;
    const auto show = [](Com_Select& select, int textId, bool isOn) {
        select.SetTitle(Pellory::Localised(textId));
        select.UpdateState(isOn);
    };
    // The audio flags say "muted" and the switch says "on", hence the negation; the two player
    // settings below are shown as they are.
    show(*_music, kMusicText, !AudioServices::Instance().IsBGMMute);
    show(*_sound, kSoundText, !AudioServices::Instance().IsMute);
    show(*_shake, kShakeText, PlayerDataServices::Instance().IsShake.Value());
    show(*_shadows, kShadowsText, PlayerDataServices::Instance().OpenShadow.Value());
}

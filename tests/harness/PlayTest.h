#pragma once

#include "fixtures/TestContent.h"
#include "playtest/Driver.h"
#include "support/EngineTest.h"

class PlayerDataServices;

/// A test that plays the whole game through the playtest driver. Nothing runs until it calls `Launch` or `Start`:
/// before that it may change `Content`, `Settings`, `Host.Options` and `PlaysTutorials`.
class PlayTest : public EngineTest {
protected:
    /// A new run on the same data folder, as after a kill. No frame has run yet.
    void Launch();
    /// `Launch`, then through consent and loading to the main screen.
    void Start();
    /// `Start` from a save that holds this JSON.
    void StartFromSave(std::string_view json);
    /// Quits as a player would, and starts again so many days later.
    void QuitAndStart(int daysLater = 0);

    /// From the main screen into the battle, once the camera has come to rest.
    void StartBattle();
    /// Waits for the sandbox's advert, and sits through it or closes it at once.
    void WatchAdvert();
    void SkipAdvert();

    /// Runs frames until the condition holds; the test fails, and ends, when it never does.
    void Await(const char* what, const std::function<bool()>& condition, double seconds = 30);
    void AwaitWindow(UiEnum window, double seconds = 30);
    /// Taps a control as soon as it is within reach.
    void Press(const std::string& path) { Game.TapWhenReady(path); }

    static bool IsOpen(UiEnum window);
    /// The text of a visible label, or a visible button's title; "" when there is none.
    static std::string TextOf(const std::string& path);
    /// Whether some visible text is the one with that id.
    static bool Shows(int textId);
    static PlayerDataServices& Player();

    TestContent Content;
    bool PlaysTutorials = false;
    playtest::Driver Game{Host};
};

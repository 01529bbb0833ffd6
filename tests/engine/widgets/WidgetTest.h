/*
 * Gives widget tests their packages, a way to put a layout on the stage, and a scripted finger.
 * Show mounts the layout together with the shared parts and only then creates the panel from them.
 * The input helpers post one event at a time and step the host once for each. Actions made by Note
 * collect their texts in Heard, in the order in which they run.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/widgets/Widgets.h"
#include "support/EngineTest.h"

/// A test with a package "Test" of layouts from memory, a few shared parts in "Public", and a finger.
class WidgetTest : public EngineTest {
protected:
    /// Builds `layout` as the component "Panel" and puts it on the main stage.
    engine::Container& Show(const std::string& layout, engine::ArchiveFiles files = {}) {
        Mount(layout, std::move(files));
        engine::Container& panel = engine::Shared<engine::Packages>().Create("ui://Test/Panel");
        engine::Stage::Main().Add(panel);
        return panel;
    }

    void Mount(const std::string& layout, engine::ArchiveFiles files = {}) {
        // Replaces any Panel.xml that the caller put into `files`.
        files["Panel.xml"] = layout;
        engine::Shared<engine::Assets>().Mount("ui_test", std::move(files));
        engine::ArchiveFiles shared;
        shared["styles.xml"] = R"(<styles><style name="base" color="#FF0000" fontSize="20"/>
                                          <style name="big" style="base" fontSize="40"/></styles>)";
        shared["Btn.xml"] =
            R"(<button id="b1" size="200,100"><loader name="icon" size="50"/><text name="title"/></button>)";
        shared["red.svg"] = R"(<svg width="20" height="10"><rect width="20" height="10" fill="#FF0000"/></svg>)";
        // The blue square spans 5 to 25 of 30, which leaves a red rim 5 wide on each side.
        shared["frame.svg"] =
            R"(<svg width="30" height="30" data-slice="10"><rect width="30" height="30" fill="#FF0000"/>
                                 <rect x="5" y="5" width="20" height="20" fill="#0000FF"/></svg>)";
        engine::Shared<engine::Assets>().Mount("ui_public", std::move(shared));
    }

    void Send(engine::InputEvent input) {
        // One step per event, so the Down and the Up of a Tap are handled in separate steps.
        engine::App().Post(std::move(input));
        Host.Step();
    }
    void Down(engine::Vec2 at) { Send({engine::InputEvent::Kind::Down, at}); }
    void Move(engine::Vec2 to) { Send({engine::InputEvent::Kind::Move, to}); }
    void Up(engine::Vec2 at) { Send({engine::InputEvent::Kind::Up, at}); }
    void Tap(engine::Vec2 at) {
        Down(at);
        Up(at);
    }

    /// An action that writes `what` into `Heard`.
    engine::Action Note(std::string what) {
        // Holds its own copy of the text but points back to the fixture, so it must not run after
        // the test has ended.
        return [this, what] { Heard.push_back(what); };
    }

    std::vector<std::string> Heard;
};

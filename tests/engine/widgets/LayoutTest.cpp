/*
 * Builds components from XML and checks what the layout engine makes of them: places and sizes,
 * shared components with their changes for one use, controllers, extension classes, pooling and
 * error messages. Show parses the text as the component Test/Panel and returns its root, from
 * which the tests fetch children by name or path. Most results are read straight after a change,
 * without a step of the host, so the layout has to be up to date whenever it is asked. Faults in a
 * layout are expected as exceptions, while a picture that code asks for in vain is only reported.
 */
#include "engine/widgets/WidgetPool.h"
#include "engine/widgets/WidgetTest.h"

using namespace engine;
using namespace testing;

using Layouts = WidgetTest;

TEST_F(Layouts, HangFromEdgesAndFollowTheScreensShape) {
    Container& panel = Show(R"(<component>
        <graph name="Corner" anchor="bottom-right" pos="-10,-20" size="100,50"/>
        <group name="Card" anchor="center" size="fill-50,50%"><image name="Dot" src="red" anchor="top"/></group>
    </component>)");
    // The offset counts from the corner: 750 - 100 - 10 = 640 across. On the lower screen of 1400
    // units the same sum gives 1400 - 50 - 20 = 1330 down.
    EXPECT_EQ(panel.Get("Corner").Position(), Vec2(640, 1554));

    // The window changes while the panel lives. There is no Restart here, so one step must be
    // enough to lay it out anew.
    Host.Options.Size = {375, 700};
    Host.Step();
    EXPECT_EQ(Stage::Main().Size(), Vec2(750, 1400));
    EXPECT_EQ(panel.Get("Corner").Position(), Vec2(640, 1330));
    // The card is 700 by 700 and centred, so its top edge is at 350. The dot hangs from the middle
    // of that edge with the 20 by 10 of its picture.
    EXPECT_EQ(panel.Get("Dot").RootBounds(), (Rect{{365, 350}, {385, 360}}));
    // WidgetAt takes window pixels: at two units per pixel 345,680 is 690,1360 in the root, inside
    // the corner's box.
    EXPECT_EQ(Stage::Main().WidgetAt({345, 680}), &panel.Get("Corner"));

    // A width set by code keeps the anchor, so the card narrows about its centre and does not hang
    // from its left edge.
    panel.Get("Card").SetWidth(100);
    EXPECT_EQ(panel.Get("Card").RootBounds().Centre(), Vec2(375, 700));
}

TEST_F(Layouts, TurnAndScaleAboutThePivotWhichMovesNothing) {
    Widget& box = Show(R"(<component><graph name="Box" pos="100,100" size="200,100"/></component>)").Get("Box");
    // With true the box stays where it is and Position changes instead, to the lower right corner
    // at 300,200. The upper left corner is still at 100,100.
    box.SetPivot({1, 1}, true);
    EXPECT_EQ(box.Position(), Vec2(300, 200));
    EXPECT_EQ(box.LocalToRoot(), Vec2(100, 100));

    box.SetScale(2);
    box.SetRotation(90);
    // The upper left corner is -200,-100 from the pivot. Doubled that is -400,-200, and a quarter
    // turn clockwise makes it 200,-400, which added to 300,200 gives 500,-200.
    EXPECT_EQ(glm::round(box.LocalToRoot()), Vec2(500, -200));
    EXPECT_EQ(glm::round(box.RootToLocal({300, 200})), Vec2(200, 100));
}

TEST_F(Layouts, DressInstancesOfSharedComponents) {
    Container& panel = Show(R"(<component>
        <use name="Ok" src="Btn" titleId="7" icon="red" size="300,80">
            <set child="title" style="big"/><graph name="Dot"/>
        </use>
        <use name="Plain" src="Public/Btn" title="7"/>
    </component>)");
    // The function is asked only for texts given by titleId. The plain title 7 of the second
    // button is literal text and stays as it is.
    panel.FillTexts([](int id) { return fmt::format("text {}", id); });

    EXPECT_EQ(panel.Get<Button>("Ok").Title(), "text 7");
    EXPECT_EQ(panel.Get<Button>("Ok").Icon(), "ui://Public/red");
    EXPECT_EQ(panel.Get<Label>("Ok/title").Color(), Color::Parse("#FF0000"));
    EXPECT_EQ(panel.Get<Label>("Ok/title").TextSize().y, 40);
    // The dot has no size of its own and takes the 300 by 80 of this instance, not the size of the
    // shared component.
    EXPECT_EQ(panel.Get("Ok/Dot").Size(), Vec2(300, 80));
    EXPECT_EQ(panel.Get<Button>("Plain").Title(), "7");
    // A child added inside one use belongs to that instance alone and must not leak into the
    // component that others are made from.
    EXPECT_EQ(panel.Find("Plain/Dot"), nullptr);
}

TEST_F(Layouts, NameTheComponentAndTheChildThatIsMissingOrOfAnotherKind) {
    Container& panel = Show(R"(<component><graph name="Bg"/></component>)");
    for (const char* child : {"Btn_Close", "Bg"}) {
        EXPECT_THAT([&] { panel.Get<Button>(child); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("Test/Panel"), HasSubstr(child))));
    }
}

TEST_F(Layouts, RefuseMistakesByLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<text colour="#FFFFFF"/>)", "no attribute \"colour\""},
        {R"(<txt/>)", "no tag <txt>"},
        {R"(<text size="10,wide"/>)", "\"wide\" is no number"},
        {R"(<text style="huge"/>)", "no style \"huge\""},
        {R"(<image src.State="red|blue"/>)", "no picture \"blue\""},
        {R"(<list item="Row"/>)", "no component \"Row\""},
        {R"(<use src="Panel"/>)", "contains itself"},
        {R"(<use src="Btn"><set child="label"/></use>)", "\"label\""},
        {R"(<graph show="State:2"/>)", "no page 2"},
        {R"(<graph show="Mode:0"/>)", "no controller \"Mode\""},
        {R"(<transition name="In"><alpha keys="1: 0; 0: 1"/></transition>)", "order of their times"},
        {R"(<transition name="In"><alpha keys="0 Bouncy: 0"/></transition>)", "no ease \"Bouncy\""},
        {R"(<graph></text>)", "mismatch"}};
    for (const auto& [element, complaint] : cases) {
        Restart();
        const auto layout =
            fmt::format("<component>\n<controller name=\"State\" pages=\"2\"/>\n{}\n</component>", element);
        EXPECT_THAT([&] { Show(layout); },
                    ThrowsMessage<std::runtime_error>(AllOf(StartsWith("Test/Panel.xml:3:"), HasSubstr(complaint))));
    }
}

TEST_F(Layouts, ShowWhatTheControllersPagesSay) {
    Container& panel = Show(R"(<component>
        <controller name="State" pages="3"/><controller name="Vip" pages="2" page="1"/>
        <graph name="Badge" show="State:1,2 Vip:1" pos.State="0,0|10,20"/>
    </component>)");
    // The badge needs both controllers: State on 1 or 2 and Vip on 1. It starts hidden because
    // State begins on page 0.
    Widget& badge = panel.Get("Badge");
    EXPECT_FALSE(badge.IsShown());
    panel.GetController("State").SetPage(2);
    EXPECT_TRUE(badge.IsShown());
    // Two positions are listed for three pages, so page 2 takes the last one.
    EXPECT_EQ(badge.Position(), Vec2(10, 20));

    // The widget's own switch and the controllers must agree: an allowed page does not bring back
    // a badge that code has hidden.
    badge.SetVisible(false);
    panel.GetController("State").SetPage(1);
    EXPECT_FALSE(badge.IsShown());
    badge.SetVisible(true);
    // With no page chosen no condition on Vip can hold, so the badge hides. Page 2 is refused
    // since the two pages are 0 and 1.
    panel.GetController("Vip").SetPage(Controller::kNoPage);
    EXPECT_FALSE(badge.IsShown());
    EXPECT_ANY_THROW(panel.GetController("Vip").SetPage(2));
}

TEST_F(Layouts, BuildExtensionClassesByIdAndPoolThem) {
    struct Switch : Button {
        // OnBuilt runs once the children exist, which is why the title can be fetched here.
        void OnBuilt() override { Caption = Get<Label>("title"); }
        // The namespace is spelled out because gmock has a testing::Ref too, and both namespaces
        // are opened above.
        engine::Ref<Label> Caption;
    };
    // The class has to be known before Show builds the button, since it decides which type is
    // created.
    Shared<Packages>().SetExtension<Switch>("ui://b1");
    Container& panel = Show(R"(<component><use name="Music" src="Btn" title="Music"/></component>)");
    EXPECT_EQ(panel.Get<Switch>("Music").Caption->Text(), "Music");
    EXPECT_EQ(Shared<Packages>().Create("ui://b1").Address(), "ui://Public/Btn");

    WidgetPool pool;
    Container& first = pool.Take("ui://Public/Btn");
    panel.Add(first);
    pool.Return(first);
    // Returning a widget twice must store it once. Otherwise the two calls of Take below would
    // hand the same widget to two users.
    pool.Return(first);
    EXPECT_EQ(first.Parent(), nullptr);
    EXPECT_EQ(&pool.Take("ui://Public/Btn"), &first);
    EXPECT_NE(&pool.Take("ui://Public/Btn"), &first);
}

TEST_F(Layouts, ReportAPictureThatCodeAsksForInVain) {
    Button& button = Show(R"(<use src="Btn" icon="red"/>)").As<Button>();
    button.SetIcon("ui://Public/gone");
    // The old icon does not stay behind: the button ends without one, and exactly one error names
    // the missing address.
    EXPECT_EQ(button.Icon(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ui://Public/gone")));
}

TEST_F(Layouts, AnOpaqueWidgetHidesTheSceneOnlyWhileItCoversTheWholeScreenInFull) {
    Container& panel = Show(R"(<component size="fill,fill">
        <group name="Card" size="fill,fill"><image name="Back" src="red" size="fill,fill" opaque="true"/></group>
    </component>)");
    Widget& card = panel.Get("Card");
    Widget& back = panel.Get("Back");
    EXPECT_TRUE(Stage::Main().CoversScreen());

    // Each change is undone before the next, so each is tested on its own. Fading the parent
    // counts as well as changing the picture itself, and a width of 700 leaves a strip of 50 units
    // open.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> changes{
        {"faded", [&](bool on) { card.SetAlpha(on ? 0.5f : 1); }},
        {"hidden", [&](bool on) { card.SetVisible(!on); }},
        {"turned", [&](bool on) { back.SetRotation(on ? 10 : 0); }},
        {"narrower", [&](bool on) { back.SetWidth(on ? 700 : 750); }},
        {"not opaque", [&](bool on) { back.SetOpaque(!on); }}};
    for (const auto& [change, apply] : changes) {
        apply(true);
        EXPECT_FALSE(Stage::Main().CoversScreen()) << change;
        apply(false);
        EXPECT_TRUE(Stage::Main().CoversScreen()) << change;
    }
    EXPECT_FALSE(Stage::Overlay().CoversScreen());
}

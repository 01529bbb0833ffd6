/*
 * Draws one interface component by itself on a coloured ground. Run prepares the configuration and
 * text lookup, creates the component, lets Arrange put it in the requested state, reports labels
 * that do not fit, and leaves the stepping and the picture to Shoot.
 */
#include "preview/UiPreview.h"

#include "config/ConfigAssets.h"
#include "config/tables/ConfigService.h"
#include "engine/assets/Assets.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/Attribute.h"
#include "framework/resources/ResourcesService.h"
#include "preview/Preview.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;

namespace preview {
namespace {

void Arrange(Container& component, const UiRequest& request) {
    Package& package = Shared<Packages>().Open(request.Component.substr(0, request.Component.find('/')));
    for (const std::string& change : request.Changes) {
        // The change is cut at '=' first and only the target at ':', so a colon in the value does
        // no harm. "title:text=Hi" sets text on the child title, and ":text=Hi" sets it on the
        // component itself.
        const auto [target, value] = Attribute("--with", change, package).Cut('=');
        const auto [child, name] = target.Cut(':');
        Widget& widget = child.Text().empty() ? component : component.Get(child.Text());
        if (!widget.Apply(value.Named(name.Text()))) Fail("\"{}\" has no attribute \"{}\"", widget.Name, name.Text());
    }
    for (const std::string& choice : request.Pages) {
        const auto [controller, page] = Attribute("--page", choice, package).Cut('=');
        component.GetController(controller.Text()).SetPage(page.Integer());
    }
    // Only started here; the frames that Shoot steps move them on, so the chosen frames decide how
    // far they are in the picture.
    for (const std::string& transition : request.Transitions) component.GetTransition(transition).Play();
}

void NameUnfitText(Widget& widget) {
    auto* label = dynamic_cast<Label*>(&widget);
    if (label && label->IsOnScreen() && !label->Fits())
        fmt::print("Does not fit: {} \"{}\"\n", label->Name, label->Text());
}

}  // namespace

int Run(const UiRequest& request, const host::LaunchOptions& options) {
    host::HeadlessHost host(options.ForHeadlessHost());
    host.Options.Render = true;
    Application application(host, options.LoadSettings());
    AddConfigLoaders(Shared<Assets>());
    GameObject::Create("Resources").AddComponent<Pellory::ResourcesService>();
    Pellory::ConfigService::sharedInstance().PreLoad();
    // Set before the component is created, so that its texts can be looked up by id. The host is
    // captured by reference and the language is read at each lookup.
    Shared<Packages>().TextOf = [&](int id) {
        return Pellory::LanguageHelper::GetLanguage(id, host.Device().Language);
    };

    auto& ground = Widget::Create<Graph>();
    ground.SetColor(Color::Parse(request.Ground));
    Stage::Main().Add(ground);
    Container& component = Shared<Packages>().Create("ui://" + request.Component);
    Stage::Main().Add(component);
    component.Centre();
    Arrange(component, request);
    // Runs after Arrange, so changed texts are the ones measured. Misfits are only printed and do
    // not alter the exit code.
    component.ForEachDescendant(NameUnfitText);
    return Shoot(host, request.Frames, request.Picture);
}

}  // namespace preview

/*
 * Chooses one of three drawing modes by the first argument and hands it to the shared launcher.
 * The mode's request type selects the matching overloads of AddOptions and preview::Run, so a new
 * mode needs a request type, both overloads and a branch in main. Parsing writes straight into the
 * request that the run then reads.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "host/LaunchOptions.h"
#include "preview/Preview.h"
#include "preview/Tour.h"
#include "preview/UiPreview.h"

namespace {

void AddOptions(CLI::App& line, preview::Request& request) {
    line.add_option("templates", request.Templates, "archive:file, or archive:file@x,y,z[,turn[,scale]]")->required();
    // The default shown in the help is read from the field at this moment, so the request must
    // hold its defaults before the options are added.
    line.add_option("-o,--out", request.Picture, "The PNG file to write")->capture_default_str();
    line.add_option("--look", request.Look, "The point that the camera looks at")->delimiter(',');
    line.add_option("--angles", request.Angles, "The camera's pitch and turn")->delimiter(',');
    line.add_option("--distance", request.Distance, "From the camera to that point")->capture_default_str();
    line.add_option("--fov", request.FieldOfView, "The vertical field of view")->capture_default_str();
    line.add_option("--frames", request.Frames, "After how many frames to draw; several stand side by side")
        ->delimiter(',');
    line.add_option("--ground", request.Ground, "The ground's colour, or none")->capture_default_str();
    line.add_option("--property", request.Properties, "NAME=NUMBER or NAME=#RRGGBB, for every material and as a global")
        ->allow_extra_args(false);
}

void AddOptions(CLI::App& line, preview::UiRequest& request) {
    line.add_option("component", request.Component, "Package/Component")->required();
    line.add_option("out", request.Picture, "The PNG file to write")->capture_default_str();
    line.add_option("--page", request.Pages, "[Child/]Controller=PAGE")->allow_extra_args(false);
    line.add_option("--with", request.Changes, "Child:attribute=VALUE, such as List:count=5 or Text_Title:text=Hello")
        ->allow_extra_args(false);
    // One value for each flag: in "--play Show out.png" the picture's name stays a positional
    // argument instead of becoming a second transition.
    line.add_option("--play", request.Transitions, "A transition to play")->allow_extra_args(false);
    line.add_option("--frames", request.Frames, "After how many frames to draw; several stand side by side")
        ->delimiter(',');
    line.add_option("--ground", request.Ground, "The colour behind it")->capture_default_str();
}

void AddOptions(CLI::App& line, preview::TourRequest& request) {
    line.add_option("folder", request.Folder, "Where the pictures go")->capture_default_str();
}

template <class Request>
int Launch(int argc, char** argv, std::string description) {
    // The options and both callbacks refer to this local, so none of them may be used after Launch
    // returns.
    Request request;
    return host::Launch(argc, argv,
                        {.Description = std::move(description),
                         .Run = [&](const host::LaunchOptions& options) { return preview::Run(request, options); },
                         .AddOptions = [&](CLI::App& line) { AddOptions(line, request); }});
}

}  // namespace

int main(int argc, char** argv) {
    // The count is checked before argv[1] is read. Dropping one argument puts "ui" where the
    // program's name was, so "preview ui Shop/Item out.png" leaves the parser just the component
    // and the picture. The word counts only in first place.
    if (argc > 1 && std::string_view(argv[1]) == "ui") {
        return Launch<preview::UiRequest>(argc - 1, argv + 1, "Draws a component of a UI package to a picture.");
    }
    if (argc > 1 && std::string_view(argv[1]) == "tour") {
        return Launch<preview::TourRequest>(argc - 1, argv + 1,
                                            "Plays the game through and photographs every window and level.");
    }
    // Any other first word is parsed as a template or an option, and a call without arguments ends
    // here too, where the required templates are found wanting.
    return Launch<preview::Request>(
        argc, argv, "Draws templates from the archives to a picture; see also \"preview ui\" and \"preview tour\".");
}

/*
 * Runs the packing steps whose inputs changed and joins their results into the archives under
 * assets. A step puts files into a Job; StepCache stores them as the step's share of each archive,
 * along with a fingerprint of the inputs. Pack deletes the archives that a rerun step touches,
 * then rebuilds each missing archive from the shares of all steps, so steps that did not run still
 * contribute. The functions at the end read sources and turn mistakes in them into errors with a
 * file and line.
 */
#include "pack/Packer.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include <zip.h>

#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace fs = std::filesystem;
using namespace engine;

namespace pack {
namespace {

int LineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

void WriteArchive(const fs::path& path, const ArchiveFiles& files) {
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!zip) Fail("Cannot write {}", path.string());
    for (const auto& [name, bytes] : files) {
        constexpr int kFastest = 1;
        // The zero means that libzip neither copies nor frees the bytes. It reads them in
        // zip_close, so the files must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, kFastest);
    }
    // The archive is written here, so errors such as a full disk show up at this call.
    if (zip_close(zip) != 0) Fail("Cannot write {}: {}", path.string(), zip_strerror(zip));
}

/// Differs whenever the tool or one of the step's inputs does.
std::string Fingerprint(const Step& step, const Job& job) {
    // The running program counts as an input, so a rebuilt tool runs every step again.
    std::vector<fs::path> files{fs::read_symlink("/proc/self/exe")};
    for (const std::string& input : step.Inputs) std::ranges::copy(job.Sources(input), std::back_inserter(files));
    std::string print;
    for (const fs::path& file : files) {
        const auto changed = fs::last_write_time(file).time_since_epoch().count();
        // Path, size and time stand in for the contents. A file that is added, removed or renamed
        // changes the print too, and one that is merely touched reruns the step.
        print += fmt::format("{} {} {}\n", file.string(), fs::file_size(file), changed);
    }
    return print;
}

/// What one step made when it last ran: a folder with its share of each archive, and the fingerprint of its inputs.
class StepCache {
public:
    StepCache(const fs::path& buildFolder, const Step& step) : _folder(buildFolder / "packed" / step.Name) {}

    bool Matches(const std::string& fingerprint) const {
        // A step that never finished has no such file and so never matches.
        return fs::exists(_folder / "inputs") && ReadFile(_folder / "inputs") == fingerprint;
    }

    std::vector<fs::path> Shares() const {
        // A step that has not run yet has no shares.
        if (!fs::exists(_folder / "archives")) return {};
        return {fs::directory_iterator(_folder / "archives"), fs::directory_iterator()};
    }

    void Store(const Job& job, const std::string& fingerprint) const {
        fs::remove_all(_folder);
        fs::create_directories(_folder / "archives");
        for (const auto& [name, files] : job.Archives) WriteArchive(_folder / "archives" / name, files);
        // Written last: if storing breaks off before this, nothing matches next time and the step
        // runs again.
        std::ofstream(_folder / "inputs") << fingerprint;
    }

private:
    fs::path _folder;
};

void JoinShares(const std::vector<fs::path>& shares, const fs::path& archive) {
    // The job serves only as a container here. Its Add fails when two steps made the same file for
    // one archive.
    Job joined({}, {});
    for (const fs::path& share : shares) {
        for (auto& [file, bytes] : ReadArchive(share)) joined.Add(archive.filename(), file, std::move(bytes));
    }
    WriteArchive(archive, joined.Archives[archive.filename()]);
}

}  // namespace

// A line of 0 means unknown and is left out: "a.json:12: what" becomes "a.json: what".
ContentError::ContentError(const fs::path& file, int line, const std::string& what)
    : std::runtime_error(fmt::format("{}{}: {}", file.string(), line > 0 ? fmt::format(":{}", line) : "", what)) {}

Job::Job(fs::path content, fs::path buildFolder) : Content(std::move(content)), BuildFolder(std::move(buildFolder)) {}

std::vector<fs::path> Job::Sources(const fs::path& folder, const std::string& extension) const {
    const fs::path root = Content / folder;
    // A path to a single file is returned as it is, whatever extension was asked for.
    if (fs::is_regular_file(root)) return {root};
    std::vector<fs::path> files;
    // A missing folder gives an empty list and no error.
    if (!fs::exists(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry);
        }
    }
    // Directories are listed in no fixed order. Sorting keeps the fingerprint the same from run to
    // run when no file has changed.
    std::ranges::sort(files);
    return files;
}

void Job::Add(const std::string& archive, const std::string& file, std::string bytes) {
    ArchiveFiles& files = Archives[archive];
    // A duplicate stops the run, since otherwise the order of the sources would decide which one
    // stays.
    if (files.contains(file)) Fail("Two sources make {} of the archive {}", file, archive);
    files[file] = std::move(bytes);
}

std::vector<std::string> Pack(const std::vector<Step>& steps, const fs::path& content, const fs::path& buildFolder) {
    const fs::path assets = buildFolder / "assets";
    fs::create_directories(assets);
    std::vector<std::string> ran;
    std::map<fs::path, std::vector<fs::path>> sharesByArchive;
    for (const Step& step : steps) {
        Job job(content, buildFolder);
        const StepCache cache(buildFolder, step);
        // Taken before the step runs, so a source edited meanwhile no longer matches next time. If
        // Run throws, the old cache stays as it was and the step is tried again.
        if (const std::string fingerprint = Fingerprint(step, job); !cache.Matches(fingerprint)) {
            step.Run(job);
            // An archive is gone for as long as it is out of date, so a run that fails halfway leaves nothing stale.
            for (const fs::path& share : cache.Shares()) fs::remove(assets / share.filename());
            // The loop above covers the archives that the step fed last time and this one those
            // that it feeds now, so one that it has left or newly joined is rebuilt as well. Both
            // must come before Store, which replaces the old shares.
            for (const std::string& archive : job.Archives.Keys()) fs::remove(assets / archive);
            cache.Store(job, fingerprint);
            ran.push_back(step.Name);
        }
        for (const fs::path& share : cache.Shares()) sharesByArchive[assets / share.filename()].push_back(share);
    }
    for (const auto& [archive, shares] : sharesByArchive) {
        // An archive that is still there is up to date. One deleted by hand is joined again from
        // the shares without running a step.
        if (!fs::exists(archive)) JoinShares(shares, archive);
    }
    return ran;
}

Json ReadJsonSource(const fs::path& file) {
    const std::string text = ReadFile(file);
    try {
        return ParseJson(text);
    } catch (const Json::parse_error& error) {
        // The parser counts bytes from 1, so the offset is one less.
        throw ContentError(file, LineAt(text, error.byte - 1), error.what());
    }
}

std::string ReadSvgSource(const fs::path& file) {
    // Matches "<use " and "<svg:use/>", but not "<user>", because a space, a slash or a bracket
    // has to follow the name.
    static const std::regex kUse(R"(<([A-Za-z_][\w.-]*:)?use[\s/>])");
    std::string text = ReadFile(file);
    if (std::smatch use; std::regex_search(text, use, kUse)) {
        throw ContentError(file, LineAt(text, use.position()),
                           "<use> is not drawn: write out the shape that it repeats");
    }
    return text;
}

int LineOf(const fs::path& file, std::string_view text) {
    const std::string source = ReadFile(file);
    const std::size_t offset = source.find(text);
    // Finds the first occurrence; 0 says that there is none, which ContentError takes as no line.
    return offset == std::string::npos ? 0 : LineAt(source, offset);
}

}  // namespace pack

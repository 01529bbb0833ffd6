/*
 * Parses an indented text file into a tree of statements. ReadLines strips comments, joins
 * continued lines and splits each into words beside its indent; TakeBlock then nests them, calling
 * itself for each deeper block on the same span, so that every line is taken once and in order.
 */
#include "pack/models/Statement.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <sstream>

#include "engine/core/Files.h"
#include "pack/Packer.h"

namespace pack {
namespace {

struct IndentedLine {
    std::size_t Indent;
    Statement Content;
};

// Commas count as spaces, and all from the first brace on stays together: `box 1,2 {a b}` gives
// "box", "1", "2" and "{a b}".
std::vector<std::string> SplitWords(const std::string& text) {
    const std::size_t brace = text.find('{');
    std::string plain = text.substr(0, brace);
    std::ranges::replace(plain, ',', ' ');
    std::istringstream stream(plain);
    std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    if (brace != std::string::npos) words.push_back(text.substr(brace));
    return words;
}

/// The line without its comment and the space before it.
std::string Stripped(std::string line) {
    line.erase(std::min(line.find("//"), line.size()));
    // For a line of nothing but spaces the search gives npos, and adding 1 wraps it to 0, so the
    // whole line is erased.
    line.erase(line.find_last_not_of(" \r") + 1);
    return line;
}

std::vector<IndentedLine> ReadLines(const std::filesystem::path& file) {
    std::vector<IndentedLine> lines;
    std::istringstream source(engine::ReadFile(file));
    int number = 0;
    for (std::string line; std::getline(source, line);) {
        const int firstNumber = ++number;
        std::string text = Stripped(line);
        // A trailing comma continues the line. The lines it joins are still counted, but the
        // statement keeps the number of its first.
        for (; text.ends_with(',') && std::getline(source, line); ++number) text += Stripped(line);
        if (text.find('\t') != std::string::npos) throw ContentError(file, firstNumber, "indent with spaces");
        if (auto words = SplitWords(text); !words.empty()) {
            lines.push_back({text.find_first_not_of(' '), {file, firstNumber, std::move(words)}});
        }
    }
    return lines;
}

/// Takes the lines of one depth, and all below them, from the front of `lines`.
std::vector<Statement> TakeBlock(std::span<IndentedLine>& lines, std::size_t indent) {
    std::vector<Statement> block;
    while (!lines.empty() && lines.front().Indent >= indent) {
        // Deeper lines that follow a statement have already gone into its body, so one met here
        // fits no open block. With indents of 0, 4 and 2, the block at 4 ends before the third
        // line and the block at 0 refuses it.
        if (lines.front().Indent > indent) lines.front().Content.Refuse("this line is indented unlike any above it");
        block.push_back(std::move(lines.front().Content));
        lines = lines.subspan(1);
        if (!lines.empty() && lines.front().Indent > indent) block.back().Body = TakeBlock(lines, lines.front().Indent);
    }
    return block;
}

}  // namespace

void Statement::Refuse(const std::string& what) const {
    throw ContentError(File, Line, what);
}

std::vector<Statement> ReadStatements(const std::filesystem::path& file) {
    std::vector<IndentedLine> lines = ReadLines(file);
    std::span<IndentedLine> rest = lines;
    return TakeBlock(rest, 0);
}

}  // namespace pack

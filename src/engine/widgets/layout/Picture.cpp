/*
 * Measures a picture without drawing it. A PNG gives its size in its header, while an SVG gives it
 * in the attributes of its root element, along with the borders for slicing.
 */
#include "engine/widgets/layout/Picture.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

Vec2 PngSize(std::string_view bytes) {
    constexpr std::size_t kWidthAt = 16;
    constexpr std::size_t kHeightAt = 20;
    if (!bytes.starts_with("\x89PNG") || bytes.size() < kHeightAt + 4) Fail("This is no PNG file");
    // The highest byte comes first: 0, 0, 1, 44 reads as 1 * 256 + 44 = 300.
    const auto read = [&](std::size_t at) {
        unsigned number = 0;
        for (const unsigned char byte : bytes.substr(at, 4)) number = number << 8 | byte;
        return number;
    };
    return {read(kWidthAt), read(kHeightAt)};
}

Vec4 ReadBorders(const char* text) {
    std::istringstream words(text);
    std::vector<float> numbers;
    for (float number = 0; words >> number;) numbers.push_back(number);
    const std::size_t count = numbers.size();
    // Without eof the loop stopped at a word that is no number, as in "10 x".
    if (!words.eof() || count == 3 || count > 4) Fail("data-slice takes one, two or four numbers");
    // The modulo repeats a short list: "10 20" gives left 10, top 20, right 10 and bottom 20.
    return count == 0 ? Vec4(0) : Vec4(numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]);
}

}  // namespace

// Bytes stays a view, so the file's bytes must outlive the picture. A PNG returns early with
// borders of zero and so is not sliced.
Picture::Picture(std::string address, std::string_view bytes, bool isVector)
    : Address(std::move(address)), Bytes(bytes), IsVector(isVector) {
    if (!isVector) {
        Size = PngSize(bytes);
        return;
    }
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(bytes.data(), bytes.size()); !parsed) Fail("{}", parsed.description());
    const pugi::xml_node root = document.child("svg");
    Size = {root.attribute("width").as_float(), root.attribute("height").as_float()};
    if (Size.x <= 0 || Size.y <= 0) Fail("A picture needs a width and a height");
    const Vec4 borders = ReadBorders(root.attribute("data-slice").value());
    NearBorder = {borders.x, borders.y};
    FarBorder = {borders.z, borders.w};
    if (glm::any(glm::greaterThan(NearBorder + FarBorder, Size))) Fail("The borders of data-slice overlap");
}

}  // namespace engine

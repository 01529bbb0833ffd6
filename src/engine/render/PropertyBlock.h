#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/Color.h"

namespace engine {

/// The name of a shader property or keyword as a number. Where it matters, keep one as a constant:
/// `constexpr PropertyId kColor = "_Color";`.
class PropertyId {
public:
    constexpr PropertyId() = default;
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    constexpr explicit PropertyId(std::string_view name) { Append(name); }

    /// The id of this name with `suffix` behind it.
    constexpr PropertyId operator+(std::string_view suffix) const { return PropertyId(*this).Append(suffix); }
    constexpr std::uint32_t Hash() const { return _hash; }
    constexpr bool operator==(const PropertyId&) const = default;

private:
    constexpr PropertyId& Append(std::string_view text) {
        for (const char letter : text) _hash = (_hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        return *this;
    }

    std::uint32_t _hash = 2166136261u;
};

/// A few shader values by name, held without allocating. A value that was never set reads as zero.
/// A keyword is a value too: 1 when enabled, 0 when disabled.
template <std::size_t Capacity>
class PropertyValues {
public:
    struct Entry {
        PropertyId Id;
        Vec4 Value;
    };

    void SetVector(PropertyId id, Vec4 value) {
        const std::size_t index = IndexOf(id);
        _entries.at(index) = {id, value};
        if (index == _count) ++_count;
        _hasChanged = true;
    }
    void SetColor(PropertyId id, Color color) { SetVector(id, color.ToVec4()); }
    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetKeyword(PropertyId keyword, bool enabled) { SetFloat(keyword, enabled ? 1 : 0); }
    void EnableKeyword(PropertyId keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(PropertyId keyword) { SetKeyword(keyword, false); }

    const Vec4* Find(PropertyId id) const {
        const std::size_t index = IndexOf(id);
        return index < _count ? &_entries[index].Value : nullptr;
    }
    Vec4 GetVector(PropertyId id) const {
        const Vec4* value = Find(id);
        return value ? *value : Vec4(0);
    }
    Color GetColor(PropertyId id) const {
        const Vec4 value = GetVector(id);
        return {value.r, value.g, value.b, value.a};
    }
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    bool IsKeywordEnabled(PropertyId keyword) const { return GetFloat(keyword) != 0; }

    std::span<const Entry> Entries() const { return {_entries.data(), _count}; }

protected:
    mutable bool _hasChanged = true;

private:
    std::size_t IndexOf(PropertyId id) const {
        std::size_t index = 0;
        while (index < _count && _entries[index].Id != id) ++index;
        return index;
    }

    std::size_t _count = 0;
    std::array<Entry, Capacity> _entries{};
};

/// What one renderer shows differently from its material. Only the shader's `instanced` properties are taken from it.
using PropertyBlock = PropertyValues<6>;

/// The values and keywords that every shader sees where its material does not set them.
using GlobalProperties = PropertyValues<32>;
GlobalProperties& ShaderGlobals();

}  // namespace engine

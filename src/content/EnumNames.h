#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gh {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Each enumeration that content or saves name by text specialises this with
// `static constexpr EnumEntry<E> entries[] = {...};`.
template <class E>
struct EnumTable;

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& e : EnumTable<E>::entries) {
        if (e.name == name)
            return e.value;
    }
    return std::nullopt;
}

// The enumerator's name, or its number when it has none (values read from old saves).
template <class E>
std::string EnumName(E value) {
    for (const auto& e : EnumTable<E>::entries) {
        if (e.value == value)
            return std::string(e.name);
    }
    return std::to_string(static_cast<long long>(value));
}

template <class E>
bool IsKnownEnum(E value) {
    for (const auto& e : EnumTable<E>::entries) {
        if (e.value == value)
            return true;
    }
    return false;
}

}  // namespace gh

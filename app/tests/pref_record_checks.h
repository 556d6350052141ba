// Comparisons of preferences records and files whose failures say which field differs and at
// which byte offset it lies, rather than showing both records whole. Qt-free.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/pref_record.h"
#include "tests/printers.h"

namespace tintbook::testing {

// The six texts in their order, each with the control it is written from.
inline constexpr std::array<const char*, 6> kPrefTextNames{
    "background name EF(0)",  "text name EF(1)",  "line name EF(2)",
    "background code HSt(0)", "text code HSt(1)", "line code HSt(2)"};

// One field of the file: its name, where it starts, its size.
struct PrefField {
    std::string name;
    std::size_t offset;
    std::size_t size;
};

// The fields of a record file in their order. A text is as long as its length byte says; a
// length byte past the end counts 0.
inline std::vector<PrefField> PrefLayout(std::span<const std::uint8_t> bytes) {
    std::vector<PrefField> fields;
    std::size_t at = 0;
    const auto add = [&](std::string name, std::size_t size) {
        fields.push_back({std::move(name), at, size});
        at += size;
    };
    const auto colour = [&](const std::string& name) {
        for (const char* component : {" red", " green", " blue"})
            add(name + component, 2);
    };
    add("window left", 2);
    add("window top", 2);
    colour("background");
    colour("text");
    colour("line");
    for (const char* text : kPrefTextNames)
        add(text, 1 + std::size_t(at < bytes.size() ? bytes[at] : 0));
    add("star animation timer mode TM0", 2);
    add("colour cycling timer mode TM1", 2);
    for (int i = 0; i < 20; ++i)
        colour("memory colour MRA(" + std::to_string(i) + ")");
    add("page", 2);
    return fields;
}

inline std::optional<PrefField> PrefFieldAt(std::span<const std::uint8_t> bytes,
                                            std::size_t offset) {
    for (const PrefField& f : PrefLayout(bytes)) {
        if (offset >= f.offset && offset < f.offset + f.size)
            return f;
    }
    return std::nullopt;
}

inline std::string HexBytes(std::span<const std::uint8_t> bytes, std::size_t from,
                            std::size_t count) {
    std::ostringstream out;
    for (std::size_t i = from; i < from + count && i < bytes.size(); ++i) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        out << (i > from ? " " : "") << kDigits[bytes[i] >> 4] << kDigits[bytes[i] & 0xF];
    }
    return out.str();
}

// For EXPECT_PRED_FORMAT2: equal files, or the first byte that differs, the field it lies in
// (laid out as the expected file is) and that field's bytes in both; and the sizes where
// they differ.
inline ::testing::AssertionResult PrefBytesEqual(const char* actualText, const char* expectedText,
                                                 std::span<const std::uint8_t> actual,
                                                 std::span<const std::uint8_t> expected) {
    if (std::ranges::equal(actual, expected))
        return ::testing::AssertionSuccess();
    std::size_t first = 0;
    while (first < actual.size() && first < expected.size() && actual[first] == expected[first])
        ++first;
    std::size_t differing = 0;
    for (std::size_t i = first; i < std::min(actual.size(), expected.size()); ++i)
        differing += actual[i] != expected[i];
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << actualText << " and " << expectedText << " differ from byte " << first;
    if (const std::optional<PrefField> f = PrefFieldAt(expected, first)) {
        failure << ", in the " << f->name << " (bytes " << f->offset << " to "
                << f->offset + f->size - 1 << "): " << HexBytes(actual, f->offset, f->size)
                << ", expected " << HexBytes(expected, f->offset, f->size);
    } else {
        failure << ", after the record's last field";
    }
    if (differing > 1)
        failure << "; " << differing << " bytes differ in all";
    if (actual.size() != expected.size())
        failure << "; " << actual.size() << " bytes, expected " << expected.size();
    return failure;
}

inline std::string Shown(const std::optional<int>& v) {
    return v ? std::to_string(*v) : "unset";
}
inline std::string Shown(Color c) {
    return "#" + CodeText(c);
}
inline std::string Shown(const std::string& text) {
    return "\"" + text + "\"";
}
inline std::string Shown(int v) {
    return std::to_string(v);
}

// For EXPECT_PRED_FORMAT2: equal records, or each field that differs with both values, at
// the offset where the expected record writes it.
inline ::testing::AssertionResult PrefRecordsEqual(const char* actualText, const char* expectedText,
                                                   const PrefRecord& actual,
                                                   const PrefRecord& expected) {
    if (actual == expected)
        return ::testing::AssertionSuccess();
    const std::vector<PrefField> layout = PrefLayout(EncodePrefRecord(expected));
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << actualText << " and " << expectedText << " differ:";
    // Where the expected record writes the field whose first part is named so.
    const auto offset = [&layout](const std::string& firstPart) {
        for (const PrefField& f : layout) {
            if (f.name == firstPart)
                return f.offset;
        }
        return std::size_t(0);
    };
    const auto compare = [&](const std::string& name, std::size_t at, const auto& got,
                             const auto& wanted) {
        if (got != wanted) {
            failure << "\n  " << name << " (offset " << at << "): " << Shown(got) << ", expected "
                    << Shown(wanted);
        }
    };
    compare("window left", offset("window left"), actual.left, expected.left);
    compare("window top", offset("window top"), actual.top, expected.top);
    compare("background", offset("background red"), actual.background, expected.background);
    compare("text colour", offset("text red"), actual.text, expected.text);
    compare("line colour", offset("line red"), actual.line, expected.line);
    for (std::size_t i = 0; i < actual.texts.size(); ++i)
        compare(kPrefTextNames[i], offset(kPrefTextNames[i]), actual.texts[i], expected.texts[i]);
    compare("star animation timer mode TM0", offset("star animation timer mode TM0"),
            actual.starTimerMode, expected.starTimerMode);
    compare("colour cycling timer mode TM1", offset("colour cycling timer mode TM1"),
            actual.cyclingTimerMode, expected.cyclingTimerMode);
    for (std::size_t i = 0; i < actual.memory.size(); ++i) {
        const std::string slot = "memory colour MRA(" + std::to_string(i) + ")";
        compare(slot, offset(slot + " red"), actual.memory[i], expected.memory[i]);
    }
    compare("page", offset("page"), actual.page, expected.page);
    return failure;
}

}  // namespace tintbook::testing

#include "color/color.h"

#include <cmath>

namespace tintbook {

std::string HexByte(int n) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const int v = n & 0xFF;
    return {kDigits[v >> 4], kDigits[v & 0xF]};
}

std::string CodeText(Color c) {
    return HexByte(c.red) + HexByte(c.green) + HexByte(c.blue);
}

std::string DecimalText(long long n) {
    return std::to_string(n);
}

std::string PercentText(long long n) {
    return DecimalText(n) + "%";
}

std::string DegreeText(long long n) {
    return DecimalText(n) + " \u00B0";
}

double ParseDecimalText(std::string_view text) {
    std::size_t i = 0;
    double sign = 1;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        sign = text[i] == '-' ? -1 : 1;
        ++i;
    }
    double value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10) {
            value += (text[i] - '0') * scale;
        }
    }
    return sign * value;
}

std::int32_t ParseHexText(std::string_view text) {
    std::uint32_t value = 0;
    for (char ch : text) {
        int d;
        if (ch >= '0' && ch <= '9') {
            d = ch - '0';
        } else if (ch >= 'a' && ch <= 'f') {
            d = ch - 'a' + 10;
        } else if (ch >= 'A' && ch <= 'F') {
            d = ch - 'A' + 10;
        } else {
            break;
        }
        value = (value << 4) | static_cast<std::uint32_t>(d);
    }
    return static_cast<std::int32_t>(value);
}

long long Truncate(double v) {
    return static_cast<long long>(std::trunc(v));
}

long long RoundHalfAway(double v) {
    return static_cast<long long>(std::llround(v));
}

TypedComponent ReadTypedComponent(std::string_view fieldText, FieldBase base) {
    const bool hex = base == FieldBase::Hex;
    auto read = [hex](std::string_view t) {
        return hex ? static_cast<double>(ParseHexText(t)) : ParseDecimalText(t);
    };
    std::string text(fieldText);
    const double v = read(text);
    if (v < 0) {
        text = hex ? "00" : "0";
    } else if (v > 255) {
        text = hex ? "FF" : "255";
    }
    return {text, static_cast<int>(Truncate(read(text)))};
}

}  // namespace tintbook

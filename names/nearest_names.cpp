#include "names/nearest_names.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "color/css.h"
#include "names/catalog_rows.h"
#include "names/search_text.h"
#include "text/utf8.h"

namespace tintbook {
namespace {

// --- folding names -----------------------------------------------------------------------

char32_t FoldCodePoint(char32_t cp) {
    cp = WithoutLongMark(cp);
    if (cp >= 'A' && cp <= 'Z')
        cp += 'a' - 'A';
    if (cp >= 0x30A1 && cp <= 0x30F6)  // katakana letters to hiragana
        cp -= 0x60;
    return cp;
}

bool IsDropped(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == '-' || cp == '_' || cp == '*' || cp == 0x3000 ||
           cp == 0x30FB;  // ideographic space, katakana middle dot
}

std::string_view WithoutStar(std::string_view label) {
    if (!label.empty() && label.back() == '*')
        label.remove_suffix(1);
    return label;
}

// --- the CIEDE2000 lightness bound -------------------------------------------------------

// CIEDE2000's lightness weight S_L at the mean lightness of a pair.
double LightnessWeight(double meanL) {
    const double off2 = (meanL - 50) * (meanL - 50);
    return 1 + 0.015 * off2 / std::sqrt(20 + off2);
}

// A lower bound of the CIEDE2000 distance that costs no trigonometry: the formula's own terms
// where they need no hue angle, and safe limits where they do. With x = dC'/S_C and
// y = dH'/S_H the chroma and hue terms are x^2 + y^2 + R_T x y, where |R_T| <= R_C sin 60
// degrees, so they are at least (1 - |R_T| / 2)(x^2 + y^2). dH'^2 = da'^2 + db^2 - dC'^2 needs
// no angle, and S_H is at most its value at T's largest, 1 + 0.17 + 0.24 + 0.32 + 0.20. A tiny
// margin keeps rounding from cutting off a pair right at the bound.
double DistanceBound(const CieLab& a, const CieLab& b) {
    constexpr double k25To7 = 6103515625.0;  // 25^7
    const auto pow7 = [](double x) { return x * x * x * x * x * x * x; };
    const double cMean = (std::sqrt(a.a * a.a + a.b * a.b) + std::sqrt(b.a * b.a + b.b * b.b)) / 2;
    const double stretch = 1.5 - 0.5 * std::sqrt(pow7(cMean) / (pow7(cMean) + k25To7));
    const double c1 = std::sqrt(stretch * stretch * a.a * a.a + a.b * a.b);
    const double c2 = std::sqrt(stretch * stretch * b.a * b.a + b.b * b.b);
    const double da = stretch * (a.a - b.a);
    const double db = a.b - b.b;
    const double dC2 = (c1 - c2) * (c1 - c2);
    const double dH2 = std::max(0.0, da * da + db * db - dC2);
    const double cMeanPrime = (c1 + c2) / 2;
    const double sC = 1 + 0.045 * cMeanPrime;
    const double sH = 1 + 0.015 * 1.93 * cMeanPrime;
    const double rC = 2 * std::sqrt(pow7(cMeanPrime) / (pow7(cMeanPrime) + k25To7));
    const double crossFloor = 1 - 0.5 * 0.86602540378443865 * rC;
    const double l = (a.L - b.L) / LightnessWeight((a.L + b.L) / 2);
    const double bound2 = l * l + crossFloor * (dC2 / (sC * sC) + dH2 / (sH * sH));
    return std::sqrt(bound2) * (1 - 1e-9);
}

// S_L is largest at the ends of the L* range, so |dL| / kLargestWeight bounds every pair too.
const double kLargestWeight = LightnessWeight(0);

// The best K matches so far, nearest first, ties in catalog order.
template <std::size_t K>
struct Best {
    std::array<NearMatch, K> matches{};
    std::size_t count = 0;

    double worst() const {
        return count < K ? std::numeric_limits<double>::infinity() : matches[K - 1].distance;
    }
    static bool Before(const NearMatch& a, const NearMatch& b) {
        return a.distance < b.distance ||
               (a.distance == b.distance && a.entry->order < b.entry->order);
    }
    void offer(NearMatch m) {
        const auto same = [&m](const NearMatch& x) { return x.entry == m.entry; };
        if ((count == K && !Before(m, matches[K - 1])) ||
            std::any_of(matches.begin(), matches.begin() + count, same))
            return;
        std::size_t at = std::min(count, K - 1);
        for (; at > 0 && Before(m, matches[at - 1]); --at)
            matches[at] = matches[at - 1];
        matches[at] = m;
        count = std::min(count + 1, K);
    }
};

// Offers the K entries nearest in plain L*a*b* distance, which costs no trigonometry. Their
// CIEDE2000 distances lie close to the final K-th best, so the bounds of the scan that follows
// rule most entries out early.
template <std::size_t K, class Accept>
void OfferPlainNearest(std::span<const NamedColor> run, const CieLab& lab, Best<K>& best,
                       const Accept& accept) {
    std::array<std::pair<double, const NamedColor*>, K> seeds;
    seeds.fill({HUGE_VAL, nullptr});
    for (const NamedColor& e : run) {
        const double d2 = (e.lab.L - lab.L) * (e.lab.L - lab.L) +
                          (e.lab.a - lab.a) * (e.lab.a - lab.a) +
                          (e.lab.b - lab.b) * (e.lab.b - lab.b);
        if (d2 >= seeds[K - 1].first || !accept(e))
            continue;
        std::size_t at = K - 1;
        for (; at > 0 && d2 < seeds[at - 1].first; --at)
            seeds[at] = seeds[at - 1];
        seeds[at] = {d2, &e};
    }
    for (const auto& [d2, e] : seeds) {
        if (e)
            best.offer({e, Ciede2000(lab, e->lab)});
    }
}

// Visits the entries of a run sorted by L* outwards from the query's lightness, and stops once
// the lightness difference alone puts every entry left beyond the K-th best.
template <std::size_t K, class Accept>
void ScanByLightness(std::span<const NamedColor> run, const CieLab& lab, Best<K>& best,
                     const Accept& accept) {
    OfferPlainNearest(run, lab, best, accept);
    const auto* mid = std::lower_bound(run.data(), run.data() + run.size(), lab.L,
                                       [](const NamedColor& e, double l) { return e.lab.L < l; });
    const NamedColor* down = mid;
    const NamedColor* up = mid;
    const NamedColor* const begin = run.data();
    const NamedColor* const end = run.data() + run.size();
    while (down != begin || up != end) {
        const double below = down != begin ? lab.L - (down - 1)->lab.L : HUGE_VAL;
        const double above = up != end ? up->lab.L - lab.L : HUGE_VAL;
        const NamedColor* e = below <= above ? --down : up++;
        if (std::min(below, above) / kLargestWeight > best.worst())
            break;
        if (!accept(*e) || DistanceBound(lab, e->lab) > best.worst())
            continue;
        best.offer({e, Ciede2000(lab, e->lab)});
    }
}

// Where an entry's key stands against a typed one: 0 equal, 1 begins with it, 2 contains it,
// 3 neither (or either is empty).
int Placement(std::string_view entryKey, std::string_view typed) {
    if (entryKey.empty() || typed.empty())
        return 3;
    if (entryKey == typed)
        return 0;
    if (entryKey.starts_with(typed))
        return 1;
    return entryKey.find(typed) != std::string_view::npos ? 2 : 3;
}

// Where an entry's names stand against the folded search text and its romaji key, by the best
// of them.
int NameRank(const NamedColor& e, std::string_view key, std::string_view romaji) {
    if (e.family == SwatchFamily::WRA)
        return 3;
    return std::min(
        {Placement(e.nameKey, key), Placement(e.aliasKey, key), Placement(e.romajiKey, romaji)});
}

void JoinName(std::string& list, std::string_view name) {
    if (name.empty())
        return;
    if (!list.empty())
        list += " / ";
    list += name;
}

// Gives the first entry of each colour of a catalog the names of every entry of that colour,
// and marks the others as repeats. `inOrder`: the entries, catalog by catalog, in order.
void JoinNamesOfEachColour(std::span<NamedColor* const> inOrder) {
    for (auto at = inOrder.begin(); at != inOrder.end(); ++at) {
        NamedColor& e = **at;
        e.names = e.name;
        e.aliases = e.alias;
        const auto first = std::find_if(inOrder.begin(), at, [&e](const NamedColor* earlier) {
            return earlier->catalog == e.catalog && earlier->color == e.color;
        });
        if (first == at)
            continue;
        e.repeatsColor = true;
        JoinName((*first)->names, e.name);
        JoinName((*first)->aliases, e.alias);
    }
}

}  // namespace

std::string_view ClosenessWord(double distance) {
    if (distance < 0.5)
        return "一致";
    if (distance < 2)
        return "ほぼ同じ";
    if (distance < 5)
        return "近い";
    return "遠い";
}

std::string FoldedName(std::string_view text) {
    std::string out;
    for (char32_t cp : NormalizedWidth(DecodeUtf8(text))) {
        cp = FoldCodePoint(cp);
        if (!IsDropped(cp))
            AppendUtf8(out, cp);
    }
    return out;
}

const NameIndex& NameIndex::Catalogs() {
    static const NameIndex index;
    return index;
}

NameIndex::NameIndex() {
    for (int k = 0; k <= 150; ++k) {
        const CatalogRow& row = kWebColorRows[std::size_t(k)];
        Add(NameCatalog::Web, SwatchFamily::CRA, k, row.fill(), WithoutStar(row.label),
            row.nameShown);
    }
    for (int k = 122; k <= 137; ++k) {
        const CatalogRow& row = kJisEnglishRows[std::size_t(k)];
        Add(NameCatalog::Web, SwatchFamily::ERA, k, row.fill(), row.spoken, row.nameShown);
    }
    for (int n = 1; n <= 216; ++n)
        Add(NameCatalog::Web, SwatchFamily::WRA, n, WebSafeColor(n), {}, {});
    for (int k = 0; k <= 121; ++k) {
        const CatalogRow& row = kJisEnglishRows[std::size_t(k)];
        Add(NameCatalog::JisEnglish, SwatchFamily::ERA, k, row.fill(), row.label, row.nameShown);
    }
    for (int k = 0; k <= 146; ++k) {
        const CatalogRow& row = kJisJapaneseRows[std::size_t(k)];
        Add(NameCatalog::JisJapanese, SwatchFamily::JRA, k, row.fill(), row.nameShown, row.label);
    }
    // Entries were added catalog by catalog; within each, order them by lightness.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const NamedColor& a, const NamedColor& b) {
                         return a.catalog != b.catalog ? a.catalog < b.catalog : a.lab.L < b.lab.L;
                     });
    std::vector<NamedColor*> inOrder;
    for (NamedColor& e : entries_)
        inOrder.push_back(&e);
    std::sort(inOrder.begin(), inOrder.end(), [](const NamedColor* a, const NamedColor* b) {
        return a->catalog != b->catalog ? a->catalog < b->catalog : a->order < b->order;
    });
    JoinNamesOfEachColour(inOrder);
    catalogOrder_.assign(inOrder.begin(), inOrder.end());
    for (NameCatalog c : kNameCatalogs) {
        const auto first = std::find_if(entries_.begin(), entries_.end(),
                                        [c](const NamedColor& e) { return e.catalog == c; });
        const auto last = std::find_if(first, entries_.end(),
                                       [c](const NamedColor& e) { return e.catalog != c; });
        spans_[std::size_t(c)] = {entries_.data() + (first - entries_.begin()),
                                  std::size_t(last - first)};
    }
}

void NameIndex::Add(NameCatalog catalog, SwatchFamily family, int index, Color color,
                    std::string_view name, std::string_view alias) {
    std::string nameKey = FoldedName(name);
    const bool repeat = std::any_of(entries_.begin(), entries_.end(), [&](const NamedColor& e) {
        return e.catalog == catalog && e.color == color &&
               (family == SwatchFamily::WRA || e.nameKey == nameKey);
    });
    if (repeat)
        return;
    const int order =
        int(std::count_if(entries_.begin(), entries_.end(),
                          [catalog](const NamedColor& e) { return e.catalog == catalog; }));
    NamedColor& e = entries_.emplace_back();
    e.catalog = catalog;
    e.family = family;
    e.index = index;
    e.color = color;
    e.name = name;
    e.alias = alias;
    e.order = order;
    e.lab = CieLabFromColor(color);
    e.luminance = RelativeLuminance(color);
    e.nameKey = std::move(nameKey);
    e.aliasKey = FoldedName(alias);
    if (catalog == NameCatalog::JisJapanese)
        e.romajiKey = RomajiKey(HepburnOfKana(alias));
}

std::span<const NamedColor> NameIndex::entries(NameCatalog catalog) const {
    return spans_[std::size_t(catalog)];
}

std::array<NearMatch, 3> NameIndex::Nearest(NameCatalog catalog, const CieLab& lab) const {
    Best<3> best;
    ScanByLightness(entries(catalog), lab, best,
                    [](const NamedColor& e) { return !e.repeatsColor; });
    return best.matches;
}

std::optional<NearMatch> NameIndex::NearestWhere(
    const CieLab& lab, const std::function<bool(const NamedColor&)>& accept) const {
    Best<1> best;
    for (NameCatalog c : kNameCatalogs)
        ScanByLightness(entries(c), lab, best, accept);
    if (best.count == 0)
        return std::nullopt;
    return best.matches[0];
}

std::vector<SearchHit> NameIndex::Search(std::string_view text, std::size_t limit) const {
    const std::string typed = EncodeUtf8(NormalizedWidth(DecodeUtf8(text)));
    const std::string key = FoldedName(typed);
    const std::string romaji = RomajiKey(key);
    const std::optional<Color> css = ParseCssColor(typed);

    std::vector<SearchHit> hits;
    const auto add = [&hits](const NamedColor* e) {
        if (std::none_of(hits.begin(), hits.end(),
                         [e](const SearchHit& h) { return h.entry == e; }))
            hits.push_back({e, e->color});
    };
    const auto addNamed = [&](int rank) {
        for (const NamedColor* e : catalogOrder_) {
            if (NameRank(*e, key, romaji) == rank)
                add(e);
        }
    };
    addNamed(0);
    if (css) {
        const bool named = std::any_of(catalogOrder_.begin(), catalogOrder_.end(),
                                       [&](const NamedColor* e) { return e->color == *css; });
        for (const NamedColor* e : catalogOrder_) {
            if (e->color == *css)
                add(e);
        }
        if (!named)
            hits.push_back({nullptr, *css});
    }
    addNamed(1);
    addNamed(2);
    if (css && hits.size() < limit) {
        const CieLab lab = CieLabFromColor(*css);
        std::vector<NearMatch> near;
        for (const NamedColor* e : catalogOrder_)
            near.push_back({e, Ciede2000(lab, e->lab)});
        std::stable_sort(near.begin(), near.end(), [](const NearMatch& a, const NearMatch& b) {
            return a.distance < b.distance;
        });
        for (const NearMatch& m : near) {
            if (hits.size() >= limit)
                break;
            add(m.entry);
        }
    }
    if (hits.size() > limit)
        hits.resize(limit);
    return hits;
}

}  // namespace tintbook

#!/usr/bin/env node
// Writes the CSS Color 4 reference table that css_test reads: every printed form of every
// catalog colour and of a few hundred random ones, and the colours that CSS colour texts read
// as, out-of-gamut ones through the gamut mapping. The values come from Color.js, the npm
// package colorjs.io (https://colorjs.io, by Lea Verou and Chris Lilley, editors of CSS Color
// 4), an implementation independent of ours; this script only rounds them to the printed
// digits, as JavaScript's toFixed rounds.
//
// Usage (Node 18 or later; the package goes to a scratch folder, nothing is kept):
//   dir=$(mktemp -d) && npm install --prefix "$dir" colorjs.io@0.7.1 &&
//   COLORJS="$dir/node_modules/colorjs.io/dist/color.js" \
//       node color/tests/make_css_reference.mjs > color/tests/css_reference.txt
import { readFileSync } from "node:fs";

const VERSION = "0.7.1";
if (!process.env.COLORJS) throw new Error("COLORJS names colorjs.io's dist/color.js");
const Color = (await import(process.env.COLORJS)).default;
const pkg = JSON.parse(
    readFileSync(new URL("../package.json", new URL(process.env.COLORJS, "file://")), "utf8"));
if (pkg.version !== VERSION) throw new Error(`colorjs.io ${pkg.version}, not ${VERSION}`);

// The decimals each form prints, as color/css.cpp prints them.
const PERCENT = 2, HUE = 2, LAB = 3, LAB_HUE = 3, OK = 5, OK_HUE = 3;

function source(path) {
    return readFileSync(new URL(path, import.meta.url), "utf8");
}

// toFixed rounds the exact value of the double, ties away from zero; no "-0", no trailing zeros.
function fixed(v, decimals) {
    if (v === null || Number.isNaN(v)) v = 0;
    let text = v.toFixed(decimals);
    if (text.includes(".")) text = text.replace(/0+$/, "").replace(/\.$/, "");
    return text === "-0" ? "0" : text;
}

function hue(v, decimals) {
    const text = fixed(v, decimals);
    return text === "360" ? "0" : text;
}

function polar(name, [l, c, h], decimals, hueDecimals) {
    const chroma = fixed(c, decimals);
    return `${name}(${fixed(l, decimals)} ${chroma} ${chroma === "0" ? "0" : hue(h, hueDecimals)})`;
}

function rectangular(name, coords, decimals) {
    return `${name}(${coords.map(v => fixed(v, decimals)).join(" ")})`;
}

const code = rgb => rgb.map(v => v.toString(16).padStart(2, "0")).join("").toUpperCase();

function levels(color) {
    return color.to("srgb").coords.map(v => Math.round(Math.min(1, Math.max(0, v ?? 0)) * 255));
}

// The named colours as color/css_keywords.h lists them, alphabetically; each name's colour as
// Color.js reads the name.
const keywords = [...source("../css_keywords.h").matchAll(/\{"([a-z]+)", "[0-9A-F]{6}"\}/g)]
    .map(m => m[1]);
const keywordOf = new Map();
for (const name of keywords) {
    const key = code(levels(new Color(name)));
    if (!keywordOf.has(key)) keywordOf.set(key, name);
}

function forms(rgb) {
    const c = new Color("srgb", rgb.map(v => v / 255));
    const [h, s, l] = c.to("hsl").coords;
    const [hw, w, b] = c.to("hwb").coords;
    const grey = rgb[0] === rgb[1] && rgb[1] === rgb[2];
    return [
        c.toString({ format: "hex", collapse: false }),
        `rgb(${rgb.join(" ")})`,
        `hsl(${grey ? "0" : hue(h, HUE)} ${fixed(s, PERCENT)}% ${fixed(l, PERCENT)}%)`,
        `hwb(${grey ? "0" : hue(hw, HUE)} ${fixed(w, PERCENT)}% ${fixed(b, PERCENT)}%)`,
        rectangular("lab", c.to("lab").coords, LAB),
        polar("lch", c.to("lch").coords, LAB, LAB_HUE),
        rectangular("oklab", c.to("oklab").coords, OK),
        polar("oklch", c.to("oklch").coords, OK, OK_HUE),
        keywordOf.get(code(rgb)) ?? c.toString({ format: "hex", collapse: false }),
    ];
}

// Every colour of the catalogs, the web-safe grid and the named colours, then random ones.
const colours = new Map();
const add = hex => colours.set(hex, [0, 2, 4].map(i => parseInt(hex.slice(i, i + 2), 16)));
for (const m of source("../../catalogs/catalog_rows.h").matchAll(/"([0-9A-Fa-f]{6})"/g))
    add(m[1].toUpperCase());
for (const r of [0, 0x33, 0x66, 0x99, 0xcc, 0xff])
    for (const g of [0, 0x33, 0x66, 0x99, 0xcc, 0xff])
        for (const b of [0, 0x33, 0x66, 0x99, 0xcc, 0xff]) add(code([r, g, b]));
for (const m of source("../css_keywords.h").matchAll(/"([0-9A-F]{6})"/g)) add(m[1]);
let seed = 20250501;  // mulberry32, so that the table is the same on every run
function random() {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
for (let n = 0; n < 300; ++n) add(code([0, 1, 2].map(() => Math.floor(random() * 256))));

// CSS colour texts in every form, in and out of sRGB. Color.js is laxer than CSS about a few
// syntax rules (mixing numbers and percentages in the comma syntax); texts that break them are
// in css_test's own table, not here. None lands exactly halfway between two 8-bit levels,
// where the last bit of either implementation's arithmetic would decide.
const texts = [
    // in sRGB
    "rgb(10% 20% 30%)", "rgb(12.5 200.25 99.5)", "rgb(none 79 79)", "rgba(255 99 71 / 1)",
    "hsl(0.5turn 50% 50%)", "hsl(180 none 50%)", "hsl(200grad 40 60)", "hsl(3.1416rad 50% 25%)",
    "hsl(-120 60% 40%)", "hwb(200 12% 20%)", "hwb(90deg 0% 0%)", "hwb(30 60% 60%)",
    "hwb(none 20% 30%)", "lab(50 20 -30)", "lab(50% 20% -30%)", "lab(75.5 -10.25 40)",
    "lch(50 30 1rad)", "lch(60% 20% 0.25turn)", "lch(40 none 100)", "oklab(0.6 0.1 -0.1)",
    "oklab(60% 25% -25%)", "oklch(0.6 0.1 200)", "oklch(60% 40% 200grad)", "oklch(0.8 0.05 none)",
    "color(srgb 0.1 0.2 0.3)", "color(srgb 10% 20% 30%)", "color(srgb-linear 0.2 0.4 0.6)",
    "color(display-p3 0.3 0.5 0.2)", "color(a98-rgb 0.4 0.4 0.6)", "color(prophoto-rgb 0.4 0.35 0.3)",
    "color(rec2020 0.4 0.5 0.45)", "color(xyz 0.2 0.3 0.4)", "color(xyz-d65 0.3 0.3 0.3)",
    "color(xyz-d50 0.2 0.3 0.2)", "color(display-p3 none 0.5 0.5)",
    // outside sRGB: mapped by OKLCH chroma reduction
    "color(display-p3 1 0 0)", "color(display-p3 0 1 0)", "color(display-p3 0 0 1)",
    "color(display-p3 1 1 0)", "color(display-p3 0 1 1)", "color(display-p3 1 0 1)",
    "color(display-p3 0.9 0.2 0.1)", "color(rec2020 1 0 0)", "color(rec2020 0 1 0)",
    "color(rec2020 0 0 1)", "color(rec2020 0.5 0.9 0.2)", "color(a98-rgb 0 1 0)",
    "color(prophoto-rgb 0 1 0)", "color(prophoto-rgb 1 0 0)", "color(prophoto-rgb 0.2 0.3 0.9)",
    "color(srgb 1.2 0.5 -0.1)", "color(srgb-linear 1.5 0.2 0.2)", "color(srgb -0.3 0.5 0.5)",
    "color(xyz 0.5 0.5 0.1)", "color(xyz-d50 0.2 0.1 0.6)", "color(xyz-d65 0.1 0.4 0.05)",
    "lab(50 100 0)", "lab(50 -100 100)", "lab(90 -80 80)", "lab(20 0 -90)", "lab(60 120 -120)",
    "lch(70 150 40)", "lch(30 130 300)", "lch(85 100 100)", "lch(95 60 200)",
    "oklab(0.6 0.3 0.2)", "oklab(0.5 -0.3 0)", "oklch(0.7 0.4 30)", "oklch(0.9 0.3 120)",
    "oklch(0.5 0.35 264)", "oklch(0.3 0.2 150)", "oklch(0.99 0.2 100)", "oklch(0.05 0.2 300)",
    "oklch(0.628 0.26 29.23)", "oklch(1 0.3 30)", "oklch(0 0.2 30)", "lab(100 50 0)",
];

console.log(`# CSS Color 4 reference worked out by color/tests/make_css_reference.mjs with colorjs.io ${VERSION}.`);
console.log("# form RRGGBB hex rgb hsl hwb lab lch oklab oklch name: the forms of the colour");
console.log("# read TEXT RRGGBB taken|mapped: the colour TEXT reads as, and whether it was mapped");
for (const [hex, rgb] of colours) console.log(["form", hex, ...forms(rgb)].join("\t"));
for (const text of texts) {
    const c = new Color(text);
    const mapped = !c.inGamut("srgb");
    const fitted = c.to("srgb").toGamut({ space: "srgb", method: "css" });
    console.log(["read", text, code(levels(fitted)), mapped ? "mapped" : "taken"].join("\t"));
}

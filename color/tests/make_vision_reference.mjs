#!/usr/bin/env node
// Writes the colour-vision and contrast reference table that vision_test reads. The values come
// from culori (https://culori.js.org, the npm package culori, by Dan Burzo), an implementation
// independent of ours: its filterDeficiencyProt, filterDeficiencyDeuter and filterDeficiencyTrit
// carry the published matrices of Machado, Oliveira and Fernandes (2009) at each tenth of
// severity, its lrgb conversions the sRGB transfer function (IEC 61966-2-1, threshold 0.04045),
// and its wcagLuminance and wcagContrast the WCAG 2.x formulas.
//
// Two things culori does differently from the model, which this script works round with
// culori's own parts rather than arithmetic of its own:
//  - its filters apply the matrix to the gamma-encoded components, while the model is linear in
//    light; the script hands them the linear-light components (from culori's rgb-to-lrgb), and
//    encodes what comes back with culori's lrgb-to-rgb after clipping it to the cube;
//  - for a severity between two tenths, its filter takes the nearest tenth (its interpolation
//    weight, Math.round(t % 0.1), is always 0); the matrices are linear, so the script blends
//    the two neighbouring tenths' results by the same weight instead.
// Achromatopsia is the colour moved towards the grey of its wcagLuminance by the severity.
//
// Usage (Node 18 or later; the package goes to a scratch folder, nothing is kept):
//   dir=$(mktemp -d) && npm install --prefix "$dir" culori@4.0.2 &&
//   CULORI="$dir/node_modules/culori" \
//       node color/tests/make_vision_reference.mjs > color/tests/vision_reference.txt
import { readFileSync } from "node:fs";

const VERSION = "4.0.2";
if (!process.env.CULORI) throw new Error("CULORI names the culori package folder");
const pkg = JSON.parse(readFileSync(`${process.env.CULORI}/package.json`, "utf8"));
if (pkg.version !== VERSION) throw new Error(`culori ${pkg.version}, not ${VERSION}`);
const culori = await import(`${process.env.CULORI}/src/index.js`);
const toLinear = culori.converter("lrgb");
const toEncoded = culori.converter("rgb");
const filters = {
    protan: culori.filterDeficiencyProt,
    deutan: culori.filterDeficiencyDeuter,
    tritan: culori.filterDeficiencyTrit,
};

function source(path) {
    return readFileSync(new URL(path, import.meta.url), "utf8");
}

const code = rgb => rgb.map(v => v.toString(16).padStart(2, "0")).join("").toUpperCase();
const fromCode = hex => ({ mode: "rgb", ...Object.fromEntries(
    ["r", "g", "b"].map((k, i) => [k, parseInt(hex.slice(2 * i, 2 * i + 2), 16) / 255])) });
const components = c => [c.r, c.g, c.b];

// Linear-light components, as the viewer sees them, unclipped. Severity in hundredths.
function seen(kind, hundredths, linear) {
    if (kind === "achroma") {
        const grey = culori.wcagLuminance({ mode: "lrgb", r: linear[0], g: linear[1], b: linear[2] });
        const s = hundredths / 100;
        return linear.map(v => (1 - s) * v + s * grey);
    }
    // The filter takes the numbers it is given as they are: here, linear light.
    const at = tenth => components(
        filters[kind](tenth / 10)({ mode: "rgb", r: linear[0], g: linear[1], b: linear[2] }));
    const below = Math.min(Math.floor(hundredths / 10), 9);
    const w = (hundredths - 10 * below) / 10;
    if (w === 0) return at(below);
    const a = at(below), b = at(below + 1);
    return a.map((v, i) => (1 - w) * v + w * b[i]);
}

function simulated(kind, hundredths, hex) {
    const linear = components(toLinear(fromCode(hex)));
    const [r, g, b] = seen(kind, hundredths, linear).map(v => Math.min(1, Math.max(0, v)));
    const encoded = components(toEncoded({ mode: "lrgb", r, g, b }));
    return [encoded, code(encoded.map(v => Math.round(v * 255)))];
}

let seed = 20260126;  // mulberry32, so that the table is the same on every run
function random() {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const randomCode = () => code([0, 1, 2].map(() => Math.floor(random() * 256)));

// A small set at every severity: the corners of the cube, greys, and colours of every hue.
const few = ["000000", "FFFFFF", "808080", "FF0000", "00FF00", "0000FF", "FFFF00", "00FFFF",
             "FF00FF", "B22222", "228B22", "4169E1", "FF6347", "2F4F4F", "FBDADE", "7B3F61"];
for (let n = 0; n < 8; ++n) few.push(randomCode());
// The web colour names, as the information window shows them at full severity.
const web = [...new Set([...source("../../catalogs/catalog_rows.h")
    .slice(0, source("../../catalogs/catalog_rows.h").indexOf("kJisEnglishRows"))
    .matchAll(/"([0-9A-F]{6})"/g)].map(m => m[1]))];

const rows = [];
const add = (kind, hundredths, hex) => {
    const [encoded, result] = simulated(kind, hundredths, hex);
    rows.push(["simulate", kind, (hundredths / 100).toString(), hex, ...encoded.map(String),
               result].join("\t"));
};
for (const kind of ["protan", "deutan", "tritan"]) {
    for (const hundredths of [0, 5, 10, 20, 25, 30, 35, 40, 50, 55, 60, 70, 77, 80, 90, 95, 100])
        for (const hex of few) add(kind, hundredths, hex);
}
for (const hundredths of [0, 30, 50, 100])
    for (const hex of few) add("achroma", hundredths, hex);
for (const kind of ["protan", "deutan", "tritan", "achroma"])
    for (const hex of web) add(kind, 100, hex);

// Contrast: the web colours against white and black, and random pairs.
const pairs = web.flatMap(hex => [[hex, "FFFFFF"], [hex, "000000"]]);
for (let n = 0; n < 200; ++n) pairs.push([randomCode(), randomCode()]);
for (const [fg, bg] of pairs)
    rows.push(["contrast", fg, bg, String(culori.wcagContrast(fromCode(fg), fromCode(bg)))]
        .join("\t"));

console.log(`# Colour-vision and WCAG contrast reference worked out by color/tests/make_vision_reference.mjs with culori ${VERSION}.`);
console.log("# simulate KIND SEVERITY RRGGBB R G B RESULT: what the viewer sees, gamma-encoded 0..1, and its 8-bit code");
console.log("# contrast RRGGBB RRGGBB RATIO: the WCAG 2.x contrast ratio of two colours");
for (const row of rows) console.log(row);

#!/usr/bin/env python3
"""Checks the pictures in assets/images/ and the sounds in assets/sounds/ the way the game loads them.

Every SVG is
  - linted for what the game's loader (SDL2_image, i.e. nanosvg) cannot draw: text, filters,
    masks, CSS, images, external references, unknown gradients, size not matching the viewBox;
  - loaded through SDL2_image itself and written as PNG (the picture the game will show);
  - rasterized by rsvg-convert as a reference and compared with the SDL2_image picture, because
    nanosvg silently drops what it does not support and a large difference means exactly that.
A contact sheet of all pictures is written too, for looking at them side by side.
Every WAV is checked for its format (44.1 kHz mono 16-bit), length, clipping, clicks at its ends
(effects) or at the seam (the music loop), and loaded through SDL2_mixer; its waveform is drawn.

Usage: scripts/check_assets.py [OUT_DIR]   (default build/asset_check; PNGs are never committed)
Exit code 0 when every picture passes.
"""

import ctypes
import ctypes.util
import os
import re
import shutil
import struct
import subprocess
import sys
import wave
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IMAGES = os.path.join(ROOT, "assets", "images")
SOUNDS = os.path.join(ROOT, "assets", "sounds")
# Every sound the game plays, with the range its length must fall in (seconds).
SOUND_LENGTHS = {"tap": (0.04, 0.1), "coin": (0.2, 0.4), "level_up": (0.5, 0.9),
                 "error": (0.1, 0.2), "music": (20.0, 30.0)}
MUSIC_MAX_BYTES = 2_500_000

# Every picture the game refers to, with its viewBox size.
EXPECTED = {}
for i in range(8):
    EXPECTED[f"inv_{i}"] = (256, 256)
    EXPECTED[f"desk_{i}"] = (320, 320)
    EXPECTED[f"mkt_{i}"] = (256, 256)
for i in range(5):
    EXPECTED[f"skill_active_{i}"] = (256, 256)
for i in range(4):
    EXPECTED[f"skill_passive_{i}"] = (256, 256)
EXPECTED.update({
    "coin": (128, 128), "gold_coin": (128, 128), "tap_button": (512, 512),
    "nav_investments": (128, 128), "nav_skills": (128, 128), "nav_market": (128, 128),
    "nav_store": (128, 128), "menu_button": (128, 128), "menu_stats": (128, 128),
    "menu_achievements": (128, 128), "menu_settings": (128, 128), "panel_bg": (512, 512),
    "row_bg": (1000, 220), "button_bg": (360, 140), "button_disabled": (360, 140),
    "card_bg": (512, 512),
    "store_quick_draw": (256, 256), "store_pr_campaign": (256, 256),
    "store_ceo_reset": (256, 256), "store_time_machine": (256, 256),
    "store_golden_visa": (256, 256), "store_gc_small": (256, 256), "store_gc_medium": (256, 256),
    "store_gc_large": (256, 256), "store_gc_mega": (256, 256), "store_gc_ultra": (256, 256),
    "store_vip": (256, 256),
    "button_gold": (360, 140),
    "xp_bar_bg": (1000, 40), "xp_bar_fill": (1000, 40), "background": (1080, 1920),
    "office_desk": (1080, 600), "top_bar": (1080, 300), "borsa_arkaplan": (512, 512),
    "zentara_ikon": (128, 128),
    "splash_background": (1180, 2080), "splash_logo": (512, 512),
    "music_on": (128, 128), "music_off": (128, 128), "sound_on": (128, 128),
    "sound_off": (128, 128), "bell_on": (128, 128), "bell_off": (128, 128),
    "button_red": (360, 140), "decor_cloud": (360, 160), "decor_blimp": (300, 130),
    "neon_glow": (512, 512),
})

SVG_NS = "{http://www.w3.org/2000/svg}"
ALLOWED_ELEMENTS = {
    "svg", "g", "defs", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
    "linearGradient", "radialGradient", "stop",
}
FORBIDDEN_ATTRIBUTES = {"style", "class", "filter", "mask", "clip-path"}
# Mean premultiplied difference (0..255 per channel) tolerated between the two rasterizers;
# anti-aliasing alone stays far below it.
MAX_MEAN_DIFF = 6.0
RGBA32 = 0x16762004  # SDL_PIXELFORMAT_ABGR8888: bytes R, G, B, A on little-endian


class SDL_Rect(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("w", ctypes.c_int),
                ("h", ctypes.c_int)]


class SDL_Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                ("h", ctypes.c_int), ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


def load_sdl():
    sdl = ctypes.CDLL(ctypes.util.find_library("SDL2-2.0") or "libSDL2-2.0.so.0")
    img = ctypes.CDLL(ctypes.util.find_library("SDL2_image-2.0") or "libSDL2_image-2.0.so.0")
    img.IMG_Load.restype = ctypes.POINTER(SDL_Surface)
    img.IMG_Load.argtypes = [ctypes.c_char_p]
    img.IMG_SavePNG.argtypes = [ctypes.POINTER(SDL_Surface), ctypes.c_char_p]
    sdl.SDL_GetError.restype = ctypes.c_char_p
    sdl.SDL_ConvertSurfaceFormat.restype = ctypes.POINTER(SDL_Surface)
    sdl.SDL_ConvertSurfaceFormat.argtypes = [ctypes.POINTER(SDL_Surface), ctypes.c_uint32,
                                             ctypes.c_uint32]
    sdl.SDL_FreeSurface.argtypes = [ctypes.POINTER(SDL_Surface)]
    sdl.SDL_CreateRGBSurfaceWithFormat.restype = ctypes.POINTER(SDL_Surface)
    sdl.SDL_CreateRGBSurfaceWithFormat.argtypes = [ctypes.c_uint32, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_int, ctypes.c_uint32]
    sdl.SDL_FillRect.argtypes = [ctypes.POINTER(SDL_Surface), ctypes.POINTER(SDL_Rect),
                                 ctypes.c_uint32]
    sdl.SDL_UpperBlitScaled.argtypes = [ctypes.POINTER(SDL_Surface), ctypes.POINTER(SDL_Rect),
                                        ctypes.POINTER(SDL_Surface), ctypes.POINTER(SDL_Rect)]
    sdl.SDL_SetSurfaceBlendMode.argtypes = [ctypes.POINTER(SDL_Surface), ctypes.c_int]
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    img.IMG_LoadSizedSVG_RW.restype = ctypes.POINTER(SDL_Surface)
    img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    return sdl, img


def load_rgba(sdl, img, path):
    """Loads a picture with SDL2_image as an RGBA32 surface (None and the error on failure)."""
    surf = img.IMG_Load(path.encode())
    if not surf:
        return None, sdl.SDL_GetError().decode()
    conv = sdl.SDL_ConvertSurfaceFormat(surf, RGBA32, 0)
    sdl.SDL_FreeSurface(surf)
    return conv, ""


def load_sized_rgba(sdl, img, path, w, h):
    """Rasterizes an SVG at a given size, as the game does for pictures drawn larger."""
    rw = sdl.SDL_RWFromFile(path.encode(), b"rb")
    surf = img.IMG_LoadSizedSVG_RW(rw, w, h)
    sdl.SDL_RWclose(ctypes.c_void_p(rw))
    if not surf:
        return None
    conv = sdl.SDL_ConvertSurfaceFormat(surf, RGBA32, 0)
    sdl.SDL_FreeSurface(surf)
    return conv


def pixels(surf):
    s = surf.contents
    return ctypes.string_at(s.pixels, s.pitch * s.h), s.w, s.h, s.pitch


def mean_diff(a, b, step=3):
    """Mean premultiplied colour difference of two equally sized RGBA32 surfaces (sampled)."""
    pa, w, h, pitch_a = pixels(a)
    pb, w2, h2, pitch_b = pixels(b)
    if (w, h) != (w2, h2):
        return 255.0
    total = 0
    count = 0
    for y in range(0, h, step):
        ra = y * pitch_a
        rb = y * pitch_b
        for x in range(0, w, step):
            i = ra + 4 * x
            j = rb + 4 * x
            aa = pa[i + 3]
            ab = pb[j + 3]
            d = abs(aa - ab)
            for c in range(3):
                d += abs(pa[i + c] * aa - pb[j + c] * ab) // 255
            total += d
            count += 1
    return total / (4.0 * count)


def coverage(surf):
    """Share of pixels that are not fully transparent."""
    p, w, h, pitch = pixels(surf)
    seen = 0
    for y in range(0, h, 2):
        row = y * pitch
        seen += sum(1 for x in range(0, w, 2) if p[row + 4 * x + 3] > 8)
    return seen / (((h + 1) // 2) * ((w + 1) // 2))


def lint(path, want):
    problems = []
    try:
        tree = ET.parse(path)
    except ET.ParseError as e:
        return [f"not well-formed XML: {e}"]
    root = tree.getroot()
    if root.tag != SVG_NS + "svg":
        problems.append("root is not an <svg> in the SVG namespace")
    vb = [float(v) for v in re.split(r"[\s,]+", root.get("viewBox", "").strip()) if v]
    if len(vb) != 4 or vb[0] != 0 or vb[1] != 0 or (vb[2], vb[3]) != want:
        problems.append(f"viewBox {root.get('viewBox')} is not 0 0 {want[0]} {want[1]}")
    if (root.get("width"), root.get("height")) != (str(want[0]), str(want[1])):
        problems.append("width/height missing or not equal to the viewBox size")
    ids = {e.get("id") for e in root.iter() if e.get("id")}
    for e in root.iter():
        tag = e.tag.replace(SVG_NS, "")
        if tag not in ALLOWED_ELEMENTS:
            problems.append(f"element <{tag}> is not allowed")
        for k, v in e.attrib.items():
            name = k.split("}")[-1]
            if name in FORBIDDEN_ATTRIBUTES:
                problems.append(f"attribute {name} on <{tag}> is not allowed")
            if name == "href" and not v.startswith("#"):
                problems.append(f"external reference {v}")
            for ref in re.findall(r"url\(#([^)]+)\)", v):
                if ref not in ids:
                    problems.append(f"<{tag}> refers to missing #{ref}")
            if name in ("fill", "stroke", "stop-color") and re.fullmatch(r"#[0-9a-fA-F]{8}", v):
                problems.append(f"8-digit colour {v} (use an opacity attribute)")
        if tag in ("linearGradient", "radialGradient") and not e.findall(SVG_NS + "stop") \
                and not e.get("{http://www.w3.org/1999/xlink}href") and not e.get("href"):
            problems.append(f"gradient #{e.get('id')} has no stops")
    return problems


def contact_sheet(sdl, img, surfaces, out_path, cell=160, cols=8):
    if not surfaces:
        return
    rows = (len(surfaces) + cols - 1) // cols
    sheet = sdl.SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * cell, 32, RGBA32)
    # A mid-grey checker shows transparent edges against both dark and light pictures.
    for r in range(rows):
        for c in range(cols):
            colour = 0xFF3A3A3A if (r + c) % 2 else 0xFF555555
            sdl.SDL_FillRect(sheet, ctypes.byref(SDL_Rect(c * cell, r * cell, cell, cell)),
                             colour)
    for n, surf in enumerate(surfaces):
        s = surf.contents
        scale = min((cell - 8) / s.w, (cell - 8) / s.h)
        w, h = max(1, int(s.w * scale)), max(1, int(s.h * scale))
        x = (n % cols) * cell + (cell - w) // 2
        y = (n // cols) * cell + (cell - h) // 2
        sdl.SDL_SetSurfaceBlendMode(surf, 1)
        sdl.SDL_UpperBlitScaled(surf, None, sheet, ctypes.byref(SDL_Rect(x, y, w, h)))
    img.IMG_SavePNG(sheet, out_path.encode())
    sdl.SDL_FreeSurface(sheet)


def read_wav(path):
    with wave.open(path, "rb") as w:
        fmt = (w.getframerate(), w.getnchannels(), w.getsampwidth())
        raw = w.readframes(w.getnframes())
    if fmt[2] != 2:
        return fmt, []
    return fmt, list(struct.unpack("<%dh" % (len(raw) // 2), raw))


def check_sound(name, path):
    problems = []
    fmt, x = read_wav(path)
    if fmt != (44100, 1, 2):
        return [f"format {fmt} is not 44100 Hz, mono, 16-bit"], ""
    seconds = len(x) / 44100.0
    lo, hi = SOUND_LENGTHS[name]
    if not lo <= seconds <= hi:
        problems.append(f"{seconds:.3f} s is outside {lo}..{hi} s")
    peak = max((abs(v) for v in x), default=0)
    if peak >= 32767:
        problems.append("clips (a sample at full scale)")
    if peak < 3000:
        problems.append("(almost) silent")
    if name == "music":
        if os.path.getsize(path) > MUSIC_MAX_BYTES:
            problems.append(f"{os.path.getsize(path)} bytes is over {MUSIC_MAX_BYTES}")
        # a seamless loop steps from the last sample to the first no more than its neighbours do
        seam = abs(x[0] - x[-1])
        near = max(abs(x[-1] - x[-2]), abs(x[1] - x[0]))
        if seam > 1.5 * near + 64:
            problems.append(f"loop seam jumps by {seam} (neighbours {near})")
    else:
        edge = max(abs(x[0]), abs(x[-1]))
        if edge > 0.01 * 32767:
            problems.append(f"starts or ends away from silence ({edge}): it would click")
    return problems, f"{seconds:6.3f} s  peak {peak / 32767:4.0%}"


def waveform(sdl, img, x, out_path, width=800, height=120):
    sheet = sdl.SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, RGBA32)
    sdl.SDL_FillRect(sheet, None, 0xFF30160B)
    per = max(1, len(x) // width)
    for col in range(width):
        chunk = x[col * per:(col + 1) * per] or [0]
        top = int(height / 2 - max(chunk) / 32768 * height / 2)
        bottom = int(height / 2 - min(chunk) / 32768 * height / 2)
        sdl.SDL_FillRect(sheet, ctypes.byref(SDL_Rect(col, top, 1, max(1, bottom - top))),
                         0xFF42C5F5)
    img.IMG_SavePNG(sheet, out_path.encode())
    sdl.SDL_FreeSurface(sheet)


def open_mixer(sdl):
    """SDL2_mixer on the dummy audio driver, so the check runs on machines without sound."""
    os.environ.setdefault("SDL_AUDIODRIVER", "dummy")
    mix = ctypes.CDLL(ctypes.util.find_library("SDL2_mixer-2.0") or "libSDL2_mixer-2.0.so.0")
    sdl.SDL_Init.argtypes = [ctypes.c_uint32]
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    mix.Mix_LoadWAV_RW.restype = ctypes.c_void_p
    mix.Mix_LoadWAV_RW.argtypes = [ctypes.c_void_p, ctypes.c_int]
    mix.Mix_FreeChunk.argtypes = [ctypes.c_void_p]
    if sdl.SDL_Init(0x10) != 0 or mix.Mix_OpenAudio(44100, 0x8010, 1, 1024) != 0:
        return None, sdl.SDL_GetError().decode()
    return mix, ""


def check_sounds(sdl, img, out):
    failures = 0
    mix, err = open_mixer(sdl)
    if not mix:
        print(f"note: SDL2_mixer could not open the dummy device ({err}); not loading sounds")
    for name in SOUND_LENGTHS:
        path = os.path.join(SOUNDS, name + ".wav")
        if not os.path.exists(path):
            print(f"MISSING {name}.wav")
            failures += 1
            continue
        problems, info = check_sound(name, path)
        if mix:
            chunk = mix.Mix_LoadWAV_RW(sdl.SDL_RWFromFile(path.encode(), b"rb"), 1)
            if chunk:
                mix.Mix_FreeChunk(chunk)
            else:
                problems.append(f"SDL2_mixer failed: {sdl.SDL_GetError().decode()}")
        waveform(sdl, img, read_wav(path)[1], os.path.join(out, f"_wave_{name}.png"))
        print(f"{'FAIL' if problems else 'ok  '} {name + '.wav':18s} {info}")
        for p in problems:
            print(f"     - {p}")
        failures += bool(problems)
    return failures


def main():
    out = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build",
                                                                             "asset_check"))
    os.makedirs(out, exist_ok=True)
    rsvg = shutil.which("rsvg-convert")
    if not rsvg:
        print("note: rsvg-convert not found (apt-get install -y librsvg2-bin); "
              "skipping the reference comparison")
    sdl, img = load_sdl()
    failures = 0
    present = sorted(f[:-4] for f in os.listdir(IMAGES) if f.endswith(".svg"))
    for name in sorted(set(EXPECTED) - set(present)):
        print(f"MISSING {name}.svg")
        failures += 1
    sheets = {"icons": [], "large": []}
    for name in present:
        path = os.path.join(IMAGES, name + ".svg")
        want = EXPECTED.get(name)
        problems = [] if want else ["not a picture the game uses"]
        if want:
            problems += lint(path, want)
        surf, err = load_rgba(sdl, img, path)
        info = ""
        if not surf:
            problems.append(f"SDL2_image failed: {err}")
        else:
            img.IMG_SavePNG(surf, os.path.join(out, name + ".png").encode())
            cov = coverage(surf)
            info = f"cover {cov:4.0%}"
            if cov < 0.02:
                problems.append("SDL2_image drew (almost) nothing")
            if rsvg:
                ref_png = os.path.join(out, name + ".rsvg.png")
                subprocess.run([rsvg, "-o", ref_png, path], check=True)
                ref, err = load_rgba(sdl, img, ref_png)
                if ref:
                    d = mean_diff(surf, ref)
                    info += f"  diff vs rsvg {d:5.2f}"
                    if d > MAX_MEAN_DIFF:
                        problems.append(f"nanosvg and rsvg disagree (mean diff {d:.1f}): "
                                        "something is not supported by the game's loader")
                    sdl.SDL_FreeSurface(ref)
                # drawn larger than its design size, the game rasterizes it again, scaled
                big_png = os.path.join(out, name + ".x2.rsvg.png")
                subprocess.run([rsvg, "-z", "2", "-o", big_png, path], check=True)
                ref2, _ = load_rgba(sdl, img, big_png)
                mine2 = load_sized_rgba(sdl, img, path, 2 * want[0], 2 * want[1]) if want else None
                if ref2 and mine2:
                    d2 = mean_diff(mine2, ref2, step=6)
                    info += f"  at 2x {d2:5.2f}"
                    if d2 > MAX_MEAN_DIFF:
                        problems.append(f"at twice the size nanosvg and rsvg disagree ({d2:.1f})")
                elif want:
                    problems.append("SDL2_image could not rasterize it at twice the size")
                for s2 in (ref2, mine2):
                    if s2:
                        sdl.SDL_FreeSurface(s2)
            big = want and max(want) > 512
            sheets["large" if big else "icons"].append(surf)
        status = "FAIL" if problems else "ok  "
        print(f"{status} {name:18s} {info}")
        for p in problems:
            print(f"     - {p}")
        failures += bool(problems)
    contact_sheet(sdl, img, sheets["icons"], os.path.join(out, "_sheet_icons.png"))
    contact_sheet(sdl, img, sheets["large"], os.path.join(out, "_sheet_large.png"), cell=360,
                  cols=4)
    for s in sheets["icons"] + sheets["large"]:
        sdl.SDL_FreeSurface(s)
    print(f"{len(present)} pictures, {failures} with problems; PNGs in {out}")
    sound_failures = check_sounds(sdl, img, out)
    print(f"{len(SOUND_LENGTHS)} sounds, {sound_failures} with problems")
    return 1 if failures or sound_failures else 0


if __name__ == "__main__":
    sys.exit(main())

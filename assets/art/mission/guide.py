"""The flight instructor, from the belt up: he talks, nods and waves. Frame 0 is at rest."""

import math

from family import svg
from marks import even_gradient

INK = 'stroke="#1C2535" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
SEAM = 'fill="none" stroke="#1C2535" stroke-opacity="0.4" stroke-width="2" stroke-linecap="round"'
MOUTH_OPENINGS = (0, 6, 11, 4, 9, 2, 10, 5)
BLINKING_FRAME = 5
TORSO = "M62 420 L58 300 Q56 252 104 238 L136 222 H196 L228 238 Q274 252 270 300 L264 420Z"
FACE = "M112 112 Q110 168 124 194 Q142 224 168 224 Q194 224 210 194 Q224 168 222 112 Q168 84 112 112Z"

PAINTS = "".join([
    even_gradient("suit", "#8AA3BF", "#62799A", "#4A5F7E", "#35465F", slant=0.35),
    even_gradient("sleeve", "#7C95B3", "#566D8D", "#3C4E69", slant=1),
    even_gradient("skin", "#F2C59C", "#E5AD80", "#C98B5E", slant=0.35),
    even_gradient("helmet", "#FFFFFF", "#E6EBF2", "#AEB9C9", "#8593A8", slant=0.35),
    even_gradient("visor", "#5FA8E8", "#1D3F6E", "#0E1A30", slant=0.1),
    even_gradient("gold", "#FFE28C", "#FFC95A", "#C8942A"),
    f'<clipPath id="torso"><path d="{TORSO}"/></clipPath><clipPath id="face"><path d="{FACE}"/></clipPath>',
])


def body():
    def strap(x, lean):
        return (f'<path d="M{x} 232 l22 0 l{lean} 190 l-22 0Z" fill="#2B3547" {INK}/>'
                f'<rect x="{x + lean * 0.6 - 4:.0f}" y="338" width="30" height="22" rx="4" fill="#C9D2DE" {INK}/>'
                f'<path d="M{x + lean * 0.6 + 4:.0f} 349 h14" {INK}/>')

    wings = ('<g transform="translate(166 312)"><path d="M-34 -7 H34 Q28 5 10 6 H-10 Q-28 5 -34 -7Z" fill="url(#gold)" '
             'stroke="#1C2535" stroke-width="2" stroke-linejoin="round"/><circle r="8" fill="#2F6FC0" stroke="#1C2535" stroke-width="2"/></g>')
    return f"""
<path d="M92 242 Q40 250 30 310 L20 420 H74 L86 320Z" fill="url(#sleeve)" {INK}/>
<path d="M36 306 l30 4 l-3 28 q-16 14 -30 -4Z" fill="#2F6FC0" stroke="#FFC95A" stroke-width="3" stroke-linejoin="round"/>
<path d="M28 372 q20 10 42 4 M26 392 q18 6 34 2" {SEAM}/>
<path d="{TORSO}" fill="url(#suit)" {INK}/>
<g clip-path="url(#torso)"><path d="M236 236 Q256 330 232 420 H290 V236Z" fill="#1C2535" opacity="0.2"/>
  <path d="M166 270 V420 M134 372 h64" {SEAM}/>{strap(96, 10)}{strap(214, -10)}
  <rect x="56" y="392" width="216" height="30" fill="#2B3547" {INK}/><rect x="146" y="388" width="40" height="36" rx="5" fill="#C9D2DE" {INK}/></g>
{wings}
<path d="M142 200 V236 Q166 258 192 236 V200Z" fill="#C98B5E" {INK}/>
<path d="M138 226 Q166 252 196 226 L186 266 L166 286 L146 266Z" fill="#E8772E" {INK}/><path d="M152 250 q14 12 30 0 M158 266 l8 8" {SEAM}/>
<path d="M138 218 L116 238 L138 276 L152 262Z M196 218 L218 238 L194 276 L181 262Z" fill="#93ABC6" {INK}/>"""


def raised_arm(wag):
    digits = "M-12 -88 L-32 -108 M-12 -104 L-16 -138 M-2 -106 L-2 -145 M8 -106 L11 -140 M16 -100 L23 -128"
    palm = "M-16 -66 Q-22 -90 -18 -108 H20 Q25 -86 16 -66Z"
    hand = f"""
<g stroke-linecap="round" stroke-linejoin="round"><path d="{digits}" stroke="#1C2535" stroke-width="15"/>
  <path d="{palm}" stroke="#1C2535" stroke-width="6"/><path d="{digits}" stroke="#EDBA8E" stroke-width="9"/>
  <path d="{palm}" fill="#EDBA8E"/></g>
<path d="M-12 -96 Q0 -90 -2 -76 M-2 -101 Q8 -97 16 -99" {SEAM}/>"""
    return f"""
<path d="M238 242 Q276 250 292 296 L322 350 Q322 384 290 380 Q262 352 246 312Z" fill="url(#sleeve)" {INK}/>
<g transform="translate(302 356) rotate({12 + wag:.1f})">{hand}
  <path d="M-20 -64 H20 L26 0 Q22 26 0 26 Q-24 24 -25 0Z" fill="url(#sleeve)" {INK}/><path d="M-16 -10 q12 8 26 0" {SEAM}/>
  <rect x="-22" y="-72" width="44" height="15" rx="5" fill="#2B3547" {INK}/></g>"""


def eye(x, closed):
    if closed:
        return f'<path d="M{x - 11} 146 q11 7 22 0" fill="none" {INK}/>'
    return (f'<path d="M{x - 12} 146 q12 -15 24 0 q-12 9 -24 0Z" fill="#FFF"/><circle cx="{x + 2}" cy="144" r="5.6" fill="#3A2414"/>'
            f'<circle cx="{x}" cy="142" r="1.8" fill="#FFF"/><path d="M{x - 13} 146 q13 -16 26 0" fill="none" {INK}/>')


def head(opening, blinking):
    brow = -opening * 0.25
    mouth = (f'<path d="M150 193 H186 Q182 {199 + opening} 168 {200 + opening} Q154 {199 + opening} 150 193Z" fill="#5A1E1E" '
             'stroke="#1C2535" stroke-width="2"/><path d="M154 193 H182 L179 199 H157Z" fill="#FFF"/>')
    return f"""
<path d="M92 150 Q78 26 167 22 Q256 26 242 150 Q242 190 216 202 H118 Q92 190 92 150Z" fill="url(#helmet)" {INK}/>
<path d="M104 120 Q100 180 122 200 H212 Q234 180 230 120 Q168 70 104 120Z" fill="#232B3A"/>
<path d="{FACE}" fill="url(#skin)" {INK}/>
<g clip-path="url(#face)" fill="#7A4A2A"><path d="M100 90 H236 V128 Q168 108 100 128Z" opacity="0.35"/>
  <path d="M110 172 Q136 190 146 184 H190 Q200 190 226 172 V230 H110Z" opacity="0.16"/></g>
{eye(143, blinking)}{eye(193, blinking)}
<path transform="translate(0 {brow:.1f})" d="M127 132 Q141 121 157 130 M179 130 Q195 120 209 131" fill="none" stroke="#2A1E18" stroke-width="6" stroke-linecap="round"/>
<path d="M166 148 Q162 164 158 170 Q168 180 180 170" fill="none" stroke="#96603A" stroke-width="3" stroke-linecap="round"/>
{mouth}
<path d="M168 181 Q148 172 136 192 Q152 198 168 190 Q184 198 200 192 Q188 172 168 181Z" fill="#2A1E18" stroke="#2A1E18" stroke-width="2" stroke-linejoin="round"/>
<path d="M157 23 H177 L180 56 H154Z" fill="#2F6FC0"/><path d="M150 24 L146 58 M184 24 L188 58" stroke="#FFC95A" stroke-width="4"/>
<path d="M98 104 Q104 54 167 52 Q230 54 236 104 Q224 120 196 112 Q167 100 138 112 Q110 120 98 104Z" fill="url(#visor)" {INK}/>
<path d="M114 92 Q122 66 156 62 L150 72 Q128 76 122 94Z" fill="#FFF" opacity="0.55"/>
<path d="M112 58 Q122 38 142 32" fill="none" stroke="#FFF" stroke-width="5" stroke-linecap="round"/>
<g fill="#8593A8" {INK}><rect x="82" y="116" width="22" height="52" rx="10"/><rect x="230" y="116" width="22" height="52" rx="10"/></g>
<path d="M94 164 Q98 204 132 206" fill="none" stroke="#1C2535" stroke-width="5" stroke-linecap="round"/>
<rect x="124" y="200" width="19" height="12" rx="6" fill="#39445A" {INK}/>"""


def frames():
    pictures = []
    for frame, opening in enumerate(MOUTH_OPENINGS):
        beat = math.sin(2 * math.pi * frame / len(MOUTH_OPENINGS))
        nodding = f'<g transform="rotate({1.8 * beat:.1f} 167 220)">{head(opening, frame == BLINKING_FRAME)}</g>'
        pictures.append(svg(380, 420, [PAINTS, raised_arm(6 * beat), body(), nodding]))
    return pictures

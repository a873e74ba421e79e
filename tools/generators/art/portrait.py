"""A commander's portrait puppet, and the sprites cut from the same drawing: the avatar, the bust and the card."""

import faces
from cast import Commander
from faces import CX, HEIGHT, WIDTH, mix
from frames import HERO_RARITY
from headgear import HEADGEAR, eyepatch, glasses
from motifs import shard
from pen import *

CLIPS = "puppets/portrait"  # the motion that every portrait shares

IDLE = """    <clip name="idle" duration="4">
      <track part="body" scaleY="0:1 2:1.018 4:1"/>
      <track part="head" rotate="0:-1.2 2:1.2 4:-1.2" y="0:0 2:{rise} 4:0"/>
      <track part="hair" rotate="0:1.5 2:-1.5 4:1.5"/>
      <track part="eyes" scaleY="0:1 2.5:1 2.58:0.1:linear 2.66:1:linear 3.3:1 3.38:0.1:linear 3.46:1:linear"/>
    </clip>
"""


def shared_clips():
    clip = "".join(row[2:] + "\n" for row in IDLE.format(rise=-4).splitlines())
    return "<clips>\n" + clip + "</clips>\n"


def head(c: Commander, parts=True):
    behind, over = HEADGEAR[c.headgear](c) if c.headgear else ("", "")
    hair = faces.hair_behind(c)
    if hair and parts:
        # Long hair sways a little as the head turns.
        hair = f'  <g data-part="hair" data-pivot="{CX} 160">\n' + hair + "  </g>\n"
    body = behind + hair + faces.ears(c) + faces.face(c) + faces.hair_over(c) + faces.brows(c)
    eyes = faces.eyes(c)
    after = faces.mouth(c) if c.beard in ("", "goatee") else ""
    after += faces.beard(c)
    if "eyepatch" in c.extras:
        after += eyepatch()
    if "glasses" in c.extras:
        after += glasses()
    return body, eyes, after + over


def bust(c: Commander, parts=True):
    """The whole drawing; with `parts`, grouped for the puppet."""
    before, eyes, after = head(c, parts)
    if not parts:
        return faces.prop(c) + faces.torso(c) + faces.neck(c) + before + eyes + after + faces.held(c)
    return (f'  <g data-part="body" data-pivot="{CX} {HEIGHT}">\n' + faces.prop(c) + faces.torso(c) + faces.neck(c) +
            f'  <g data-part="head" data-pivot="{CX} 380">\n' + before +
            f'  <g data-part="eyes" data-pivot="{CX} {faces.EYE_Y}">\n' + eyes + '  </g>\n' + after +
            '  </g>\n' + faces.held(c) + '  </g>\n')


def puppet(c: Commander):
    metadata = f'  <metadata>\n    <clips from="{CLIPS}"/>\n'
    if c.floats:
        # One who floats rises and sinks further: the head, so that the bust's lower edge stays put.
        metadata += IDLE.format(rise=-12)
    metadata += '  </metadata>\n'
    return document(WIDTH, HEIGHT, metadata + bust(c))


def avatar(c: Commander):
    """The head alone, filling a 128-unit square."""
    before, eyes, after = head(c, parts=False)
    scale = 128 / 372
    return icon(group(before + eyes + after, f"translate({number(64 - CX * scale)} {number(64 - 240 * scale)}) scale({number(scale)})"))


def card(c: Commander):
    """A commander's card piece: the bust on a torn card of its rarity, with a shard in the corner."""
    light, dark, lip = HERO_RARITY[c.rarity]
    edge = "M20 20 H400 V420 L372 440 L388 470 L360 500 H20 Z"
    ground = vertical_gradient("card", light, dark)
    body = (path(edge, lip, False, ' transform="translate(0 10)"') + path(edge, "url(#card)", 12) +
            group(bust(c, parts=False), "translate(36 28) scale(0.83)") + path(edge, "none", 12) +
            place(shard((mix(light, "#ffffff", 0.3), dark)), 1.0, 356, 456))
    return document(WIDTH, HEIGHT, body, ground)


def bust_sprite(c: Commander):
    return document(WIDTH, HEIGHT, bust(c, parts=False))

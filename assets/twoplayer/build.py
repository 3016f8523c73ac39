"""Pictures of the two-player heads-up layer (the default avatars of both players and the panel behind each
player's picture, name and score) and the close button of the round details view.

The panel is shown untinted with black text on it; the avatars are drawn in their own colours, one blue and
one orange so that they stay apart for colour-blind eyes. An avatar is shown at 0.6, about 48 units, inside
its panel's 72-unit height."""

from qbassets import draw

AVATAR_SIDE = 80
AVATARS = {"Avatar1.png": "#2f6fc0", "Avatar2.png": "#e0821e"}

# The panel spans from its left edge at x 30 (x 430 for the opponent) to the end of the name's 100-unit box.
PANEL_W, PANEL_H, PANEL_EDGE = 180, 72, 2

# Stands centred at 0.95 of the width, so it must be under 64 to stay on screen.
CLOSE_SIDE = 60


def avatar(colour):
    c = AVATAR_SIDE / 2
    head = draw.disc(c, c - 9, 13, fill="#ffffff")
    # Low enough to read as shoulders, short enough to stay inside the disc.
    shoulders = draw.rounded_rect(c - 21, c + 8, 42, 22, 11, fill="#ffffff")
    return draw.disc(c, c, c - 1, fill=colour) + head + shoulders


def panel():
    e = PANEL_EDGE
    return draw.rounded_rect(e / 2, e / 2, PANEL_W - e, PANEL_H - e, (PANEL_H - e) / 2, fill="#ffffff",
                             stroke="#c9ced6", stroke_width=e)


def close_button():
    c = CLOSE_SIDE / 2
    return draw.disc(c, c, c - 1, fill="#1f4e79") + draw.cross(c, c, 22, 5, colour="#ffffff")


def build(b):
    for name, colour in AVATARS.items():
        b.picture(name, AVATAR_SIDE, AVATAR_SIDE, avatar(colour))
    b.picture("MultiScore.png", PANEL_W, PANEL_H, panel())
    b.picture("Close_N.png", CLOSE_SIDE, CLOSE_SIDE, close_button())

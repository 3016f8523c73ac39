"""Pictures of the in-game frame: the top row, the pop-ups, the countdown's and bursts' circles, and the
buttons and page dots that the how-to-play page shares with the frame. Its sounds, fonts and texts live in
common."""

from qbassets import draw

# The top row. The pause button is shown at 0.45, about 54 units, on the game's coloured bar.
PAUSE_SIDE = 120
PAUSE_RING = 8
PAUSE_BAR_W, PAUSE_BAR_H, PAUSE_BAR_GAP = 14, 44, 14
# The score and question-counter boxes lie over the games' labels, so they only veil them.
BOX_W, BOX_H = 150, 64

# The pop-ups: a plain white card, and pill buttons that the code tints in the theme's colours.
PANEL_W, PANEL_H, PANEL_RADIUS = 400, 350, 34
BUTTON_W, BUTTON_H = 400, 96
CONTINUE_W, CONTINUE_H = 560, 92

# Circles that the bursts, ripples and page dots stretch and tint.
CIRCLE_SIDE = 128
TOUCH_SIDE = 96
DOT_SIDE = 32

# The game-over badge (drawn in its own colours) and the icon on it (tinted).
BADGE_SIDE = 120
ICON_SIDE = 80


def pill(w, h, **paint):
    return draw.rounded_rect(0, 0, w, h, h / 2, **paint)


def pause_button():
    c = PAUSE_SIDE / 2
    bars = "".join(
        draw.rounded_rect(c + dx - PAUSE_BAR_W / 2, c - PAUSE_BAR_H / 2, PAUSE_BAR_W, PAUSE_BAR_H, PAUSE_BAR_W / 2)
        for dx in (-PAUSE_BAR_GAP, PAUSE_BAR_GAP))
    return draw.ring(c, c, c - PAUSE_RING / 2 - 1, PAUSE_RING) + bars


def score_box():
    # A faint fill with a slightly stronger edge of the same weight as the pause ring.
    edge = 3
    return (draw.rounded_rect(edge / 2, edge / 2, BOX_W - edge, BOX_H - edge, (BOX_H - edge) / 2, opacity=0.16)
            + draw.rounded_rect(edge / 2, edge / 2, BOX_W - edge, BOX_H - edge, (BOX_H - edge) / 2, fill=None,
                                stroke=draw.WHITE, stroke_width=edge, opacity=0.4))


def badge():
    c = BADGE_SIDE / 2
    return (draw.disc(c, c, c - 1, fill="#f1f2f4")
            + draw.ring(c, c, c - 4, 3, colour="#dfe1e5"))


def build(b):
    b.picture("PauseBtn_1.png", PAUSE_SIDE, PAUSE_SIDE, pause_button())
    b.picture("Sets_Bg.png", BOX_W, BOX_H, score_box())

    b.picture("Pause_bg.png", PANEL_W, PANEL_H, draw.rounded_rect(0, 0, PANEL_W, PANEL_H, PANEL_RADIUS))
    b.picture("Pause_PopUp_Btns.png", BUTTON_W, BUTTON_H, pill(BUTTON_W, BUTTON_H))
    b.picture("Continue_btn.png", CONTINUE_W, CONTINUE_H, pill(CONTINUE_W, CONTINUE_H))

    for name, side in (("Circle.png", CIRCLE_SIDE), ("SmallCircle.png", CIRCLE_SIDE), ("Ins_Circle_1.png", DOT_SIDE)):
        b.picture(name, side, side, draw.disc(side / 2, side / 2, side / 2 - 1))
    # The touch ripple grows to eight times its size, so its edge is soft.
    t = TOUCH_SIDE / 2
    b.picture("TouchIcon.png", TOUCH_SIDE, TOUCH_SIDE,
              draw.group(draw.disc(t, t, t - 8), filter_id="soft"), draw.blurred("soft", 3))

    b.picture("CircleButton.png", BADGE_SIDE, BADGE_SIDE, badge())
    i = ICON_SIDE / 2
    b.picture("Chlng-Icon.png", ICON_SIDE, ICON_SIDE, draw.star(i, i + 3, i - 4, (i - 4) * 0.48))

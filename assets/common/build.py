"""Pictures, sounds and fonts that the frame and every game share."""

from qbassets import draw
from qbassets import sound as s

# Debian's font files, under the names the code loads.
FONTS = {
    "fonts/Lato-Regular.ttf": "/usr/share/fonts/truetype/lato/Lato-Regular.ttf",
    "fonts/Lato-Medium.ttf": "/usr/share/fonts/truetype/lato/Lato-Medium.ttf",
    "fonts/Lato-Bold.ttf": "/usr/share/fonts/truetype/lato/Lato-Bold.ttf",
    "fonts/Roboto-Regular.ttf": "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
    "fonts/RobotoCondensed-Bold.ttf": "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf",
    "fonts/arial.ttf": "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "fonts/SquadaOne-Regular.ttf": "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf",
}

# Plain white squares that the code stretches and tints; their sizes are fixed by its scale factors.
SQUARES = {
    "particle.png": 64,
    "SN_Img.png": 64,
    "Ang_rectangle_650.png": 64,
    "particle_big.png": 380,
}

# The boards of two grid games: white rounded squares that the grid is laid on.
BOARD_SIDE = 580
BOARD_RADIUS = 36
BOARDS = ["particle_big TR.png", "particle_big CS.png"]

DISC_SIDE = 100          # grown up to 20 times for the reveal, so its edge is drawn soft
OVERLAY_SIDE = 330
OVERLAY_RADIUS = 44
HEART_SIDE = 128         # shown at 0.3, about 38 units, 50 units apart
WRONG_SIDE = 80          # the cross several games put on a wrongly tapped tile or button, scaled 0.35 to 0.75
SHADOW_W, SHADOW_H = 64, 16
GRADIENT_SIDE = 128

SOUNDS = {
    # Buttons: short and dull, so that they never tire.
    "Sound/Button_Tap.mp3": s.glide(900, 600, 0.06, fade_out=0.05),
    "Sound/sfx_button_click.mp3": s.click(1900, 0.035),
    # The get-ready count: one plain note a second, then a brighter chord for the start.
    "Sound/Game_Countdown_11.mp3": s.tone(587.33, 0.18),
    "Sound/Game_Countdown_22.mp3": s.chord([783.99, 987.77, 1174.66], 0.45),
    # The last seconds of a timed game: a soft beep, once a second.
    "Sound/BeepLast5Seconds.mp3": s.tone(987.77, 0.11, wave="triangle", fade_out=0.06),
}


def build(b):
    for name, side in SQUARES.items():
        b.picture(name, side, side, draw.rect(0, 0, side, side))
    for name in BOARDS:
        b.picture(name, BOARD_SIDE, BOARD_SIDE, draw.rounded_rect(0, 0, BOARD_SIDE, BOARD_SIDE, BOARD_RADIUS))

    half = DISC_SIDE / 2
    b.picture("WhiteWhole.png", DISC_SIDE, DISC_SIDE, draw.disc(half, half, half - 1))
    b.picture("overlay.png", OVERLAY_SIDE, OVERLAY_SIDE,
              draw.rounded_rect(0, 0, OVERLAY_SIDE, OVERLAY_SIDE, OVERLAY_RADIUS))
    b.picture("Heart.png", HEART_SIDE, HEART_SIDE, draw.heart(HEART_SIDE / 2, HEART_SIDE / 2 + 2, HEART_SIDE - 6))
    b.picture("Wrong_Tick.png", WRONG_SIDE, WRONG_SIDE, draw.cross(WRONG_SIDE / 2, WRONG_SIDE / 2, WRONG_SIDE - 16, 12))

    # Hangs below a bar, dark at the top edge and gone by the bottom.
    b.picture("shadow.png", SHADOW_W, SHADOW_H,
              draw.gradient_rect(0, 0, SHADOW_W, SHADOW_H, "fall"),
              draw.linear_gradient("fall", [(0, draw.BLACK, 0.32), (0.45, draw.BLACK, 0.12), (1, draw.BLACK, 0)]))
    # A veil laid over a panel so that the text on it stands out; lighter at the top.
    b.picture("gradient.png", GRADIENT_SIDE, GRADIENT_SIDE,
              draw.gradient_rect(0, 0, GRADIENT_SIDE, GRADIENT_SIDE, "veil"),
              draw.linear_gradient("veil", [(0, draw.BLACK, 0.35), (1, draw.BLACK, 0.7)]))

    b.sounds(SOUNDS)
    for name, path in FONTS.items():
        b.font(name, path)

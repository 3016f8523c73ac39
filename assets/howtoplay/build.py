"""Pictures of the how-to-play pager's own frame: the back arrow of its title bar and the hidden video
button. The Continue button and the page dots are shared with the in-game frame and come from its folder;
each game brings its own page pictures and captions."""

from qbassets import draw

# The back arrow stands on the theme's bar, untinted, about 48 units from the left edge.
BACK_SIDE = 56
BACK_STROKE = 6

# The video button, built but never shown: an outlined pill with a film icon and a play mark.
VIDEO_W, VIDEO_H = 300, 88
VIDEO_EDGE = 4
ICON_SIDE = 48
PLAY_SIDE = 56


def back_arrow():
    c = BACK_SIDE / 2
    return draw.arrow(BACK_SIDE - 12, c, 12, c, BACK_STROKE, 18)


def video_pill():
    e = VIDEO_EDGE
    return draw.rounded_rect(e / 2, e / 2, VIDEO_W - e, VIDEO_H - e, (VIDEO_H - e) / 2, fill=None,
                             stroke=draw.WHITE, stroke_width=e)


def film_icon():
    body = draw.rounded_rect(4, 12, 28, 24, 5)
    lens = draw.polygon([(34, 20), (44, 14), (44, 34), (34, 28)], round_join=True)
    return body + lens


def play_mark():
    c = PLAY_SIDE / 2
    return draw.ring(c, c, c - 3, 4) + draw.polygon([(c - 7, c - 11), (c + 12, c), (c - 7, c + 11)], round_join=True)


def build(b):
    b.picture("back.png", BACK_SIDE, BACK_SIDE, back_arrow())
    b.picture("Continue_btn_1.png", VIDEO_W, VIDEO_H, video_pill())
    b.picture("Qb_Ins_Video.png", ICON_SIDE, ICON_SIDE, film_icon())
    b.picture("play-button.png", PLAY_SIDE, PLAY_SIDE, play_mark())

"""The skills and games catalogues that the module reads at start-up.

Each skill has one primary colour, dark enough for white text on it; its other theme colours follow from it
by fixed rules, so that a skill's pages always agree with each other. The primaries differ in hue and in
lightness, so that skills stay apart for colour-blind players too.
"""

# Skill number: (name, icon, primary colour). Skills 3, 5 and 7 have no games yet.
SKILLS = {
    1: ("Focus", "Icons/Skill_Focus.png", (0, 121, 107)),
    2: ("Number", "Icons/Skill_Number.png", (25, 95, 180)),
    3: ("Speed", "Icons/Skill_Speed.png", (176, 70, 0)),
    4: ("Visual", "Icons/Skill_Visual.png", (123, 31, 162)),
    5: ("Problem Solving", "Icons/Skill_ProblemSolving.png", (173, 20, 87)),
    6: ("Memory", "Icons/Skill_Memory.png", (198, 40, 40)),
    7: ("MentalAgility", "Icons/Skill_MentalAgility.png", (93, 64, 55)),
    8: ("Language", "Icons/Skill_Language.png", (46, 125, 50)),
    9: ("Logical Reasoning", "Icons/Skill_LogicalReasoning.png", (48, 63, 159)),
}

# Game id: (name, skill number, icon prefix). Ids 35 and 36 are the second ids of two games.
GAMES = {
    1: ("Grow", 8, "Grow"),
    2: ("Anagrams", 8, "Anagrams"),
    3: ("DazoZuz", 8, "DazoZuz"),
    4: ("Spelling", 8, "Spelling"),
    5: ("Errors", 8, "Errors"),
    6: ("Sequence", 6, "Sequence"),
    7: ("Zarade Verid", 2, "ZaradeVerid"),
    8: ("Largest", 2, "Largest"),
    9: ("Conversions", 2, "Conversions"),
    11: ("Daza Rarozo", 6, "DazaRarozo"),
    13: ("Memory Sequence", 6, "MemorySequence"),
    14: ("Vazer Aduzuz", 6, "VazerAduzuz"),
    15: ("Vuzovedi Ruve", 1, "VuzovediRuve"),
    16: ("Zuvara Zud", 1, "ZuvaraZud"),
    17: ("Zeruz Urodezo", 4, "ZeruzUrodezo"),
    18: ("Vizu Dizo", 4, "VizuDizo"),
    21: ("Zozar Evizi", 6, "ZozarEvizi"),
    22: ("Voroduve Zevev", 4, "VoroduveZevev"),
    23: ("Zuzi Raro", 1, "ZuziRaro"),
    24: ("Vuzur Idod", 4, "VuzurIdod"),
    31: ("Verbal Odd One Out", 9, "VerbalOddOneOut"),
    32: ("Series Completion", 9, "SeriesCompletion"),
    33: ("Analogy", 9, "Analogy"),
    35: ("Series Completion", 9, "SeriesCompletion"),
    36: ("Verbal Odd One Out", 9, "VerbalOddOneOut"),
}

TOTAL_GAMES = 36  # entries are named 1 to 36; ids without a game have no entry

WHITE = (255, 255, 255)
PRIMARY_TEXT = (33, 33, 33)
SECONDARY_TEXT = (117, 117, 117)
DIVIDER = (189, 189, 189)


def mix(colour, towards, amount):
    return [round(c + (t - c) * amount) for c, t in zip(colour, towards)]


def theme(primary):
    """The nine theme colours of a skill, from its primary."""
    return {
        "PRIMARY COLOR": list(primary),
        "PRIMARY END COLOR": mix(primary, WHITE, 0.25),   # the far end of the primary's gradient
        "DARK PRIMARY COLOR": mix(primary, (0, 0, 0), 0.3),
        "LIGHT PRIMARY COLOR": mix(primary, WHITE, 0.8),
        "TEXT ICONS": list(WHITE),
        "ACCENT COLOR": mix(primary[::-1], WHITE, 0.2),   # channels turned round: a hue well away
        "PRIMARY TEXT COLOR": list(PRIMARY_TEXT),
        "SECONDARY TEXT COLOR": list(SECONDARY_TEXT),
        "DIVIDER COLOR": list(DIVIDER),
    }


def relative_luminance(colour):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def check():
    for number, (name, _, primary) in SKILLS.items():
        contrast = 1.05 / (relative_luminance(primary) + 0.05)
        if contrast < 4.5:
            raise ValueError(f"skill {number} ({name}): white text on its primary has contrast {contrast:.2f}")
    for game_id, (name, skill, _) in GAMES.items():
        if skill not in SKILLS or not 1 <= game_id <= TOTAL_GAMES:
            raise ValueError(f"game {game_id} ({name}) names skill {skill}")


def skills_catalogue():
    skills = {}
    for number, (name, icon, primary) in SKILLS.items():
        skills[str(number)] = {
            "SKILL NAME": name,
            "ICON NAME": icon,
            "UNLOCKED GAME IDS": [g for g, (_, skill, _) in GAMES.items() if skill == number],
            "LOCKED GAME IDS": [],
            "THEME COLOR": theme(primary),
        }
    return {"Total Skills": len(SKILLS), "Skills": skills}


def games_catalogue():
    games = {}
    for game_id, (name, skill, icon) in GAMES.items():
        games[str(game_id)] = {
            "SKILL NO": skill,
            "SKILL": SKILLS[skill][0],
            "NAME": name,
            "ICON NAME": f"Icons/Game_{icon}.png",
        }
    return {"Total Games": TOTAL_GAMES, "GAMES": games}


def build(b):
    check()
    b.json("Jsons/Quibbet/Skils/SKILLS.json", skills_catalogue(), indent=None)
    b.json("Jsons/Quibbet/Games/GameData.json", games_catalogue(), indent=None)

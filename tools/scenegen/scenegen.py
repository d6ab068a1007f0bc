#!/usr/bin/env python3
"""Writes the game's scene files (assets/scenes/*.json) from a compact description of each screen.

The committed JSON files are what the game loads; this script is how we write them without repeating
ourselves. Run it after changing a screen:  python3 tools/scenegen/scenegen.py
Given a folder (python3 tools/scenegen/scenegen.py OUT), it writes there instead; the test suite does
that to check the committed files are what the script makes. Needs only Python 3's standard library.
Coordinates below are designer coordinates: boxes (x, y, w, h) measured from the top-left of their
parent, y down, on the 1080 x 1920 reference canvas. They are turned into the engine's anchored
positions (origin at the parent's centre, y up).
"""
import json
import os
import sys

W, H = 1080, 1920
ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
OUT = os.path.join(ROOT, "assets", "scenes")

SCENES = ["Loading", "Menu", "CharacterSelect", "DressUp", "PhotoShoot", "Magazine"]
LOADING, MENU, SELECT, DRESSUP, PHOTO, MAGAZINE = range(6)

ITEMS = 10          # item buttons in the dress-up strip, per category
GIRL_W, GIRL_H = 600, 1100   # the girls' common sprite canvas

D = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/"
B = "Sprites/butoane&co/"

# The generic interface art (see docs/art.md); one place to rename a picture.
UI = {
    "bg_splash": "Sprites/ui/bg-splash", "bg_menu": "Sprites/ui/bg-menu", "bg_select": "Sprites/ui/bg-select",
    "bg_dressup": "Sprites/ui/bg-dressup", "bg_photo": "Sprites/ui/bg-photo", "bg_magazine": "Sprites/ui/bg-magazine",
    "logo": "Sprites/ui/logo", "play": "Sprites/ui/btn-play", "album": "Sprites/ui/btn-album",
    "settings": "Sprites/ui/btn-settings", "more": "Sprites/ui/btn-more", "privacy": "Sprites/ui/btn-privacy",
    "rate": "Sprites/ui/btn-rate", "back": "Sprites/ui/btn-back", "next": "Sprites/ui/btn-next",
    "prev": "Sprites/ui/btn-prev", "close": "Sprites/ui/btn-close", "yes": "Sprites/ui/btn-yes",
    "no": "Sprites/ui/btn-no", "reset": "Sprites/ui/btn-reset", "mirror": "Sprites/ui/btn-mirror",
    "shutter": "Sprites/ui/btn-shutter", "save": "Sprites/ui/btn-save", "delete": "Sprites/ui/btn-delete",
    "wink": "Sprites/ui/btn-wink", "up": "Sprites/ui/btn-up", "down": "Sprites/ui/btn-down",
    "ok": "Sprites/ui/btn-ok", "photo_frame": "Sprites/ui/photo-frame", "slot1": "Sprites/ui/slot1",
    "slot2": "Sprites/ui/slot2", "slot3": "Sprites/ui/slot3", "delete_mark": "Sprites/ui/delete-mark",
    "flash": "Sprites/ui/flash", "black": "Sprites/ui/black", "panel": "Sprites/ui/panel",
    "slider_track": "Sprites/ui/slider-track", "slider_handle": "Sprites/ui/slider-handle",
    "toggle_on": "Sprites/ui/toggle-on", "toggle_off": "Sprites/ui/toggle-off", "dropdown": "Sprites/ui/dropdown",
    "choice": "Sprites/ui/dropdown-item",
    "highlight": "Sprites/ui/item-highlight", "transition": "Sprites/ui/transition", "item_tile": "Sprites/ui/item-tile",
    "cover_blank": "Sprites/ui/cover-blank", "panel_tall": "Sprites/ui/panel-tall", "pick_photo": "Sprites/ui/pick-photo", "music": "Sprites/ui/icon-music",
    "sound": "Sprites/ui/icon-sound", "shield": "Sprites/ui/icon-shield", "hint_category": "Sprites/ui/hint-category",
    "hint_item": "Sprites/ui/hint-item", "hint_next": "Sprites/ui/hint-next", "glow": "Sprites/ui/glow",
    "bar": "Sprites/ui/bar", "exit": "Sprites/ui/icon-exit", "scroll_track": "Sprites/ui/scroll-track",
    "scroll_handle": "Sprites/ui/scroll-handle", "star": "Sprites/ui/icon-star", "birthday": "Sprites/ui/icon-cake",
    "surprise": "Sprites/ui/btn-surprise", "undo": "Sprites/ui/btn-undo", "swatch_ring": "Sprites/ui/swatch-ring",
}
CLICK = "Sounds/click"

GIRLS = ["Amelia", "Elle", "Lydia", "Mia", "Violet"]
# Category buttons in category order (the category number is the look-grid column).
CATEGORY_BUTTONS = ["btnCoafura", "btnRochie", "btnBluza", "btnFusta", "btnPantaloni", "btnPantalonasi",
                    "btnColanti", "btnPantofi", "btnPoseta", "btnColier", "btnCoronita"]
ITEM_PICTURES = ["coafura", "rochie", "bluza", "fusta", "pantaloni", "pantalonasi", "colanti", "pantofi",
                 "poseta", "colier", "coronita"]


# --- building blocks -------------------------------------------------------------------------------

def _(s):
    """Marks words the player reads: xgettext collects them into assets/locale/dressup.pot, and the game
    puts them into the player's language as it reads the scene (the files keep the English)."""
    return s


def _edge(start, size, full):
    """0 (the near edge), 1 (the far edge) or 0.5 (the middle): where a box along one axis belongs.
    A box that starts in the outer quarter of the canvas on one side and stays on that half keeps to
    that edge; anything else stays with the middle."""
    if start < full / 4 and start + size <= full / 2:
        return 0.0
    if start + size > full * 3 / 4 and start >= full / 2:
        return 1.0
    return 0.5


def box(x, y, w, h, pw=W, ph=H, pin=None):
    """A rect for a child of a (pw x ph) parent whose pivot is its centre.

    A child of the whole canvas (the screen's frame, which reaches the real edges of the safe area on
    every screen shape) is anchored to the edges it lies against: a corner button to its corner, the
    bottom row to the bottom, and what belongs in the middle to the centre (docs/screens.md). `pin`
    overrides the choice: "centre", or a pair (ax, ay) of anchors (0 left / bottom, 1 right / top)."""
    ax = ay = 0.5
    if pw == W and ph == H:
        ax, ay = _edge(x, w, W), 1 - _edge(y, h, H)
    if pin == "centre":
        ax = ay = 0.5
    elif pin is not None:
        ax, ay = pin
    pos = [x + w / 2 - pw * ax, ph * (1 - ay) - (y + h / 2)]
    if ax == ay == 0.5:
        return {"pos": pos, "size": [w, h]}
    return {"anchorMin": [ax, ay], "anchorMax": [ax, ay], "pos": pos, "size": [w, h]}


def fill():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def rtl(o, how="place"):
    """Marks what a right-to-left layout mirrors (the language in force reads right to left; see
    docs/architecture.md, "Right to left"): "place" stands the object at its mirror place in its
    parent (the affirmative of a pair on the right, the first category at the right end), "flip" also
    draws it mirrored (an arrow then points the way the child reads). Returns the object."""
    o["rect"] = dict(o["rect"], mirror=how)
    return o


def obj(name, rect=None, comps=(), children=(), active=True, scale=None, position=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if rect is not None:
        o["rect"] = rect
    if position is not None:
        o["position"] = position
    if scale is not None:
        o["scale"] = scale
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


# The dropdown picture's arrow takes its right two fifths: words on it keep clear of that part.
CLEAR_PARTS = {"Sprites/ui/dropdown": ([0.6, 0], [1, 1])}


def image(sprite=None, color=None, raycast=True, enabled=True):
    c = {"type": "Image", "sprite": sprite}
    if sprite in CLEAR_PARTS:
        c["clearMin"], c["clearMax"] = CLEAR_PARTS[sprite]
    if color is not None:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    if not enabled:
        c["enabled"] = False
    return c


def bind(target, method, arg=None):
    b = {"target": target, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


def button(*clicks, interactable=True):
    c = {"type": "Button", "onClick": list(clicks)}
    if not interactable:
        c["interactable"] = False
    return c


def sound():
    """The click sound every button carries: it also counts the press for the ad cadence."""
    return [{"type": "AudioSource", "clip": CLICK}, {"type": "SoundButton"}]


def text(s, size=56, color=(0.3, 0.2, 0.4, 1), bold=True, align=1, valign=1):
    return {"type": "Text", "text": s, "fontSize": size, "color": list(color), "bold": bold,
            "alignment": align, "verticalAlign": valign}


def icon_button(name, rect, sprite, *clicks, active=True, extra=(), children=(), clicky=True):
    comps = [image(sprite), button(*clicks)] + (sound() if clicky else []) + list(extra)
    return obj(name, rect, comps, children, active=active)


def worded_layer(name):
    """A cover's title or subtitle layer: the picture of its band, and the words the game writes over it
    in the player's language (album/CoverWords.cpp places and fills the label)."""
    return obj(name, fill(), [image(None, raycast=False, enabled=False)],
               children=[obj("Words", fill(), [text("", 60)], active=False)])


def pulse(floor=0.0):
    """A smooth opacity pulse; `floor` is the lowest opacity (a pulsing button stays clearly visible)."""
    return {"type": "AnimationBlink", "minOpacity": floor}


BUTTON_PULSE_FLOOR = 0.6


# --- shared screen furniture -------------------------------------------------------------------

def camera():
    return obj("Main Camera", position=[540, 960], comps=[{"type": "Camera"}, {"type": "CanvasScript", "bannerBG": UI["black"]}])


def exit_dialog():
    """Canvas/Background/MenuClose: its first child is the exit dialog the back key opens."""
    p = "Canvas/Background/MenuClose/ExitDialog"
    return obj("MenuClose", fill(), children=[
        obj("ExitDialog", fill(), active=False, comps=[
            {"type": "CloseApp", "Yes": p + "/Card/Yes", "No": p + "/Card/No"}], children=[
            obj("Shade", fill(), [image(None, [0.15, 0.05, 0.2, 0.55])]),
            obj("Card", box(140, 560, 800, 700), [image(UI["panel"])], children=[
                # the way out points the way she reads
                rtl(obj("Icon", box(300, 60, 200, 200, 800, 700), [image(UI["exit"], raycast=False)]), "flip"),
                obj("Question", box(50, 280, 700, 120, 800, 700), [text(_("Leave the game?"), 64)]),
                rtl(icon_button("Yes", box(130, 440, 200, 200, 800, 700), UI["yes"])),
                rtl(icon_button("No", box(470, 440, 200, 200, 800, 700), UI["no"])),
            ]),
        ]),
    ])


def transition(name, play_add):
    return obj(name, fill(), active=False, comps=[
        image(UI["transition"]),
        {"type": "Animator", "defaultState": "In", "states": [{"name": "In", "duration": 0.35, "opacity": [0, 1]}]},
        {"type": "Tranzition", "SceneIDs": 0, "LevelMax": len(SCENES) - 1, "PlayAdd": play_add}])


def banner_control():
    return obj("BannerControl", comps=[{"type": "BannerAddControl"}])


def de_testat(*panels):
    """The two panels that keep the banner away while they are up (children 0 and 1)."""
    kids = list(panels)
    while len(kids) < 2:
        kids.append(obj("Nothing%d" % len(kids), active=False))
    return obj("DeTestat", fill(), children=kids)


def nav(scene, ad=False):
    """A navigation button's binding: the plain transition, or the one marked for an interstitial."""
    return bind(TA if ad else T, "Tranzition.LoadNextScene", scene)


def screen(name, background, content, overlays=(), detestat=()):
    """A screen: camera, a full-canvas Background holding everything, then the transition overlay,
    the panels that hold off the banner and, last, the exit dialog holder."""
    bg = obj("Background", fill(), [image(UI[background])],
             children=list(content) + [de_testat(*detestat)] + list(overlays) +
             [transition("Transition", False), transition("TransitionAd", True), exit_dialog()])
    return {"name": name, "objects": [camera(), obj("Canvas", fill(), children=[bg]), banner_control()]}


T = "Canvas/Background/Transition"
TA = "Canvas/Background/TransitionAd"


# --- the dressed girl --------------------------------------------------------------------------

LAYERS = ["Body", "Eyes", "Tights", "Shoes", "LowerBody", "Hand", "Bag", "Blouse", "Necklace", "Hair", "Crown"]


def girl(name, rect, comps=(), extra_children=(), scale=None):
    """A dressed character: its first eleven children are the layers, drawn back to front."""
    layers = []
    for i, layer in enumerate(LAYERS):
        shown = layer in ("Body", "Hand", "Hair")
        layers.append(obj(layer, fill(), [image(None, raycast=False, enabled=shown)]))
    return obj(name, rect, list(comps), layers + list(extra_children), scale=scale)


# Where each of the seven sparkle bursts plays, on the girl's own canvas (600 x 1100).
PARTICLE_SPOTS = [(300, 150), (300, 500), (300, 700), (300, 700), (300, 900), (300, 1050), (470, 640)]
PARTICLE_COLOURS = [[1, 0.8, 0.3, 1], [1, 0.5, 0.8, 1], [0.9, 0.4, 1, 1], [0.4, 0.8, 1, 1], [0.5, 1, 0.6, 1],
                    [1, 0.6, 0.4, 1], [1, 0.9, 0.5, 1]]


def particles(gw, gh):
    out = []
    for k, (x, y) in enumerate(PARTICLE_SPOTS):
        sx, sy = x * gw / GIRL_W, y * gh / GIRL_H
        out.append(obj("Sparkle%d" % k, box(sx - 5, sy - 5, 10, 10, gw, gh), [
            {"type": "ParticleSystem", "color": PARTICLE_COLOURS[k], "radius": 170, "count": 26, "duration": 1.1}],
            active=False))
    return out


def podium(name, rect, pw, ph, buttons=None, girl_child=None, active=True, comps=()):
    """A podium: walls, floor, lights and confetti, and in photo frames the dressed girl as child 4."""
    kids = [
        obj("Walls", fill(), [image(None, raycast=False)]),
        obj("Floor", box(0, ph * 0.62, pw, ph * 0.38, pw, ph), [image(None, raycast=False)]),
        obj("Lights", fill(), [image(None, raycast=False)]),
        obj("Confetti", fill(), [image(None, raycast=False, enabled=False)]),
    ]
    if girl_child is not None:
        kids.append(girl_child)
    fields = {"type": "LoadPodium"}
    if buttons:
        fields.update(buttons)
    return obj(name, rect, [fields, {"type": "Mask"}] + list(comps), kids, active=active)


# --- 0: Loading ---------------------------------------------------------------------------------

def loading():
    objs = [
        camera(),
        obj("SoundManager", comps=[
            {"type": "AudioSource", "clip": "Sounds/melodie-principala", "loop": True, "playOnAwake": True},
            {"type": "SoundManager"}]),
        obj("AdManager", comps=[
            {"type": "AdMob", "testAds": True, "dontDestroyOnLoad": True, "initializeOnStart": False,
             "banner": "AdManager", "interstital": "AdManager"},
            {"type": "AdBanner", "blackTex": UI["black"]},
            {"type": "AdInterstitial"}]),
        obj("WardrobeInit", comps=[{"type": "CharacterInit"}]),
        obj("AutoAdvance", comps=[{"type": "TranzitionOutNew", "SceneName": "Menu"}]),
        # The whole game runs at 60 frames per second from the splash on (smooth sparkles and tweens).
        obj("FrameRate", comps=[{"type": "GameSettings"}]),
        obj("Canvas", fill(), children=[
            obj("Background", fill(), [image(UI["bg_splash"])], children=[
                obj("Logo", box(90, 420, 900, 700), [image(UI["logo"], raycast=False),
                                                     {"type": "Animator", "defaultState": "Pop", "states": [
                                                         {"name": "Pop", "duration": 0.6, "scale": [[0.7, 0.7], [1, 1]]}]}]),
                obj("Glow", box(340, 1250, 400, 400), [image(UI["glow"], raycast=False), pulse()]),
                obj("Version", box(40, 1800, 400, 80), [dict(text("", 40, bold=False), alignment=0), {"type": "VersionUpdate"}]),
                de_testat(),
            ]),
        ]),
    ]
    return {"name": "Loading", "objects": objs}


# --- 1: Menu ------------------------------------------------------------------------------------

GATE = "Canvas/Background/GrownUpGate"


def gate():
    """The grown-ups' gate: one shared dialog that guarded controls open before they act."""
    keys = []
    for k in range(10):
        x = [-340, -170, 0, 170, 340][k % 5]
        y = 95 if k < 5 else -95
        keys.append(obj("Key%d" % k, {"pos": [x, y], "size": [160, 160]},
                        [image("Sprites/ui/digit-%d" % k), button(), {"type": "AudioSource", "clip": CLICK}]))
    return obj("GrownUpGate", fill(), active=False, comps=[image(None, [0.2, 0.1, 0.3, 0.6])], children=[
        obj("Card", {"pos": [0, 40], "size": [900, 1200]}, [image("Sprites/ui/gate-panel")], children=[
            obj("Task", {"pos": [0, 300], "size": [800, 240]}, [text("", 56)]),
            obj("Keys", {"pos": [0, -60], "size": [860, 380]}, children=keys),
            obj("RestSign", {"pos": [0, 40], "size": [600, 600]}, [image("Sprites/ui/gate-rest", raycast=False)], active=False),
            obj("Close", {"pos": [0, -460], "size": [160, 160]},
                [image(UI["close"]), button(), {"type": "AudioSource", "clip": CLICK}]),
        ])])


def guarded():
    """The component that puts the grown-ups' gate in front of a control's own action."""
    return {"type": "GrownUpGate", "panel": GATE, "task": GATE + "/Card/Task",
            "keys": [GATE + "/Card/Keys/Key%d" % k for k in range(10)], "closeButton": GATE + "/Card/Close",
            "restSign": GATE + "/Card/RestSign"}

def album_cover(name, path, rect, scale=None):
    """A cover drawn from its 21 saved values (900 x 1200 before `scale`); `path` is where it sits in the
    scene. Returns the cover, the path of its girl and its sixteen layers (LoadReviste's Imagini order)."""
    cw, ch = 900, 1200
    gw, gh = 480, 880
    def layer(n, enabled=False):
        return obj(n, fill(), [image(None, raycast=False, enabled=enabled)])
    personaj = obj("Personaj", box((cw - gw) / 2, 250, gw, gh, cw, ch), children=[
        layer("Body", True), layer("Eyes"), layer("Tights"), layer("Shoes"), layer("LowerBody"), layer("Hand", True),
        layer("Bag"), layer("Blouse"), layer("Necklace"), layer("Hair", True), layer("Crown")])
    cover = obj(name, rect, [image(None, [1, 1, 1, 1])], scale=scale, children=[
        obj("Walls", fill(), [image(None, raycast=False)]),
        obj("Floor", box(0, ch * 0.62, cw, ch * 0.38, cw, ch), [image(None, raycast=False)]),
        obj("Lights", fill(), [image(None, raycast=False)]),
        obj("Confetti", fill(), [image(None, raycast=False, enabled=False)]),
        personaj,
        obj("FrameLayer", fill(), [image(None, raycast=False, enabled=False)]),
        obj("Filter", fill(), [image(None, raycast=False, enabled=False)]),
        worded_layer("Subtitle"),
        worded_layer("Title"),
    ])
    P = path + "/Personaj"
    C = path + "/"
    imagini = [P + "/Hair", P + "/LowerBody", P + "/Blouse", P + "/Tights", P + "/Shoes", P + "/Bag", P + "/Necklace",
               P + "/Crown", C + "Walls", C + "Floor", C + "Lights", C + "Confetti", C + "FrameLayer", C + "Filter",
               C + "Subtitle", C + "Title"]
    return cover, P, imagini


def album_view():
    """The album: a cover drawn from its 21 saved values. Personaj sits three levels under the view.
    The bin asks first, in pictures: the cover small under a bin, a tick that deletes it and a cross
    that keeps it."""
    V = "Canvas/Background/DeTestat/AlbumView"
    cover, personaj, imagini = album_cover("Cover", V + "/Frame/Cover", box(0, 0, 900, 1200, 900, 1300))
    Q = V + "/DeleteQuestion"
    qw, qh = 800, 1160
    small, small_personaj, small_imagini = album_cover("SmallCover", Q + "/Card/SmallCover",
                                                       {"pos": [0, 40], "size": [900, 1200]}, scale=[0.5, 0.5])
    question = obj("DeleteQuestion", fill(), active=False, comps=[image(None, [0.2, 0.1, 0.25, 0.6])], children=[
        obj("Card", box(140, 360, qw, qh), [image(UI["panel"])], children=[
            obj("Bin", box(310, 20, 180, 180, qw, qh), [image(UI["delete"], raycast=False)]),
            small,
            rtl(icon_button("ConfirmDelete", box(130, 910, 220, 220, qw, qh), UI["yes"])),
            rtl(icon_button("CancelDelete", box(450, 910, 220, 220, qw, qh), UI["no"])),
        ])])
    view = obj("AlbumView", fill(), active=False, comps=[image("Sprites/ui/bg-album")], children=[
        obj("Frame", box(90, 220, 900, 1300), children=[cover]),
        rtl(icon_button("Prev", box(20, 1500, 200, 200), UI["prev"]), "flip"),
        rtl(icon_button("Next", box(860, 1500, 200, 200), UI["next"]), "flip"),
        icon_button("Delete", box(440, 1500, 200, 200), UI["delete"]),
        rtl(icon_button("Keep", {"pos": [-210, -640], "size": [180, 180]}, "Sprites/ui/btn-keep", bind(V + "/Keep", "KeepCoverPicture.Keep"),
                        extra=[{"type": "KeepCoverPicture", "cover": V + "/Frame/Cover", "keptSign": V + "/KeptSign",
                                "failedSign": V + "/FailedSign"}])),
        obj("KeptSign", {"pos": [0, 140], "size": [600, 600]}, [image("Sprites/ui/picture-kept", raycast=False)], active=False),
        obj("FailedSign", {"pos": [0, 140], "size": [600, 600]}, [image("Sprites/ui/save-failed", raycast=False)], active=False),
        rtl(icon_button("Close", box(860, 20, 180, 180), UI["close"], bind(V, "GameObject.SetActive", False),
                        bind("BannerControl", "BannerAddControl.ShowBanner"))),
        question,
    ])
    fields = {"Personaj": personaj, "Imagini": imagini, "Prev": V + "/Prev", "Next": V + "/Next", "Delete": V + "/Delete",
              "DeleteQuestion": Q, "ConfirmDelete": Q + "/Card/ConfirmDelete", "CancelDelete": Q + "/Card/CancelDelete",
              "QuestionPersonaj": small_personaj, "QuestionImagini": small_imagini}
    return view, fields


def settings_panel():
    S = "Canvas/Background/DeTestat/Settings"
    pw, ph = 940, 1500
    main = obj("MainPage", box(70, 170, pw, ph), [image(UI["panel_tall"])], children=[
        obj("Title", box(0, 40, pw, 120, pw, ph), [text(_("Settings"), 80)]),
        # Each icon stands at the end its slider fills from (the right one in a right-to-left layout).
        rtl(obj("SoundSlider", box(200, 248, 640, 144, pw, ph), [image(UI["slider_track"]),
                                                               {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 1}])),
        rtl(obj("MusicSlider", box(200, 448, 640, 144, pw, ph), [image(UI["slider_track"]),
                                                               {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 1}])),
        rtl(obj("SoundIcon", box(50, 250, 140, 140, pw, ph), [image(UI["sound"], raycast=False)]), "flip"),
        rtl(obj("MusicIcon", box(50, 450, 140, 140, pw, ph), [image(UI["music"], raycast=False)])),
        icon_button("PolicyButton", box(130, 700, 220, 220, pw, ph), UI["privacy"],
                    bind(S + "/PolicyPage", "GameObject.SetActive", True), bind(S + "/MainPage", "GameObject.SetActive", False)),
        icon_button("PrivacySettings", box(450, 700, 340, 220, pw, ph), UI["shield"],
                    bind(S + "/ConsentPage", "GameObject.SetActive", True), bind(S + "/MainPage", "GameObject.SetActive", False),
                    extra=[guarded()],
                    children=[obj("Lock", box(236, 116, 120, 120, 340, 220), [image("Sprites/ui/lock", raycast=False)], active=False)]),
        icon_button("LanguageButton", box(170, 960, 600, 170, pw, ph), UI["dropdown"],
                    bind(S + "/LanguagePage", "GameObject.SetActive", True), bind(S + "/MainPage", "GameObject.SetActive", False),
                    extra=[guarded()], children=language_face(600, 170, arrow=True)),
        icon_button("Close", box(380, 1180, 180, 180, pw, ph), UI["close"], bind(S, "SettingsMenu.CloseSettings")),
        obj("Version", box(60, 1385, 400, 70, pw, ph), [text("", 40, bold=False), {"type": "VersionUpdate"}]),
        obj("LicencesButton", box(480, 1350, 400, 144, pw, ph),
            [image(None, [1, 1, 1, 0]), button(bind(S + "/LicencesPage", "GameObject.SetActive", True),
                                              bind(S + "/MainPage", "GameObject.SetActive", False))] + sound() + [guarded()],
            children=[obj("Label", fill(), [text(_("Licences"), 40, color=(0.45, 0.25, 0.7, 1))])]),
    ])
    def scrolled_text(page, content):
        """A page's long text: a scroll view of `content` (the text's components), its bar and its two
        step buttons."""
        P = S + "/" + page
        return [
            obj("Scroll", box(40, 170, 730, 1040, pw, ph), [image(None, [1, 1, 1, 0.6]),
                                                           {"type": "ScrollRect", "content": P + "/Scroll/Content",
                                                            "vertical": True, "horizontal": False,
                                                            "verticalScrollbar": P + "/Scrollbar"}], children=[
                obj("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0], "size": [-40, 2600]},
                    content),
            ]),
            # The bar takes taps over 144 px; the drawer paints it thin in the middle.
            obj("Scrollbar", box(780, 318, 144, 780, pw, ph), [image(None, [1, 1, 1, 0]), {"type": "Scrollbar", "size": 0.25}]),
            icon_button("ScrollUp", box(780, 170, 144, 144, pw, ph), UI["up"], bind(P + "/ScrollUp", "ScrollButtons.Decrement"),
                        extra=[{"type": "ScrollButtons", "Target": P + "/Scrollbar", "TheOtherButton": P + "/ScrollDown", "Step": 0.1}]),
            icon_button("ScrollDown", box(780, 1102, 144, 144, pw, ph), UI["down"], bind(P + "/ScrollDown", "ScrollButtons.Increment"),
                        extra=[{"type": "ScrollButtons", "Target": P + "/Scrollbar", "TheOtherButton": P + "/ScrollUp", "Step": 0.1}]),
        ]

    long_text = dict(text("", 38, bold=False, align=0, valign=0), type="RichText", raycastTarget=True, autoHeight=True)
    policy = obj("PolicyPage", box(70, 170, pw, ph), [image(UI["panel_tall"])], active=False, children=scrolled_text(
        "PolicyPage", [long_text, {"type": "TMPHyperlink"}, guarded()]) + [
        obj("Pager", box(0, 0, 10, 10, pw, ph), [{"type": "SecondaryButtonsController", "Up": S + "/PolicyPage/PageUp",
                                                 "Down": S + "/PolicyPage/PageDown", "content": S + "/PolicyPage/Scroll/Content",
                                                 "Scroll": S + "/PolicyPage/Scroll"}]),
        icon_button("PageUp", box(100, 1250, 200, 200, pw, ph), UI["up"]),
        icon_button("PageDown", box(640, 1250, 200, 200, pw, ph), UI["down"]),
        icon_button("CloseDefault", box(380, 1250, 180, 180, pw, ph), UI["close"],
                    bind(S + "/PolicyPage", "GameObject.SetActive", False), bind(S + "/MainPage", "GameObject.SetActive", True)),
        rtl(icon_button("CloseMenu", box(380, 1250, 180, 180, pw, ph), UI["back"],
                        bind(S + "/PolicyPage", "GameObject.SetActive", False), bind(S + "/MainPage", "GameObject.SetActive", True),
                        active=False), "flip"),
    ])
    # The notices of the free programs and fonts in the game, for grown-ups (their full licences ship
    # beside the game as licences.txt).
    with open(os.path.join(ROOT, "assets", "texts", "Licences", "notices.txt"), encoding="utf-8") as f:
        notices = f.read().strip()
    licences = obj("LicencesPage", box(70, 170, pw, ph), [image(UI["panel_tall"])], active=False, children=[
        obj("Title", box(0, 40, pw, 120, pw, ph), [text(_("Licences"), 64)]),
    ] + scrolled_text("LicencesPage", [dict(long_text, text=notices, fontSize=32)]) + [
        rtl(icon_button("Back", box(380, 1250, 180, 180, pw, ph), UI["back"],
                        bind(S + "/LicencesPage", "GameObject.SetActive", False), bind(S + "/MainPage", "GameObject.SetActive", True)), "flip"),
    ])
    consent = obj("ConsentPage", box(70, 170, pw, ph), [image(UI["panel_tall"])], active=False, children=[
        obj("Title", box(0, 40, pw, 120, pw, ph), [text(_("Ads"), 80)]),
        obj("Explain", box(60, 180, 820, 240, pw, ph), [text(_("Personalised ads for grown-ups? Children always get non-personalised ads."), 40, bold=False)]),
        rtl(obj("YesConsent", box(170, 460, 200, 200, pw, ph), [image(None, [1, 1, 1, 0]), {"type": "Toggle", "allowSwitchOff": False}],
                children=[obj("Label", box(-50, 200, 300, 80, 200, 200), [text(_("Yes"), 48)])])),
        rtl(obj("NoConsent", box(570, 460, 200, 200, pw, ph), [image(None, [1, 1, 1, 0]), {"type": "Toggle", "allowSwitchOff": False}],
                children=[obj("Label", box(-50, 200, 300, 80, 200, 200), [text(_("No"), 48)])])),
        icon_button("WithdrawConsent", box(370, 820, 200, 200, pw, ph), UI["no"],
                    bind(S + "/WithdrawPage", "GameObject.SetActive", True), bind(S + "/ConsentPage", "GameObject.SetActive", False)),
        rtl(icon_button("Back", box(380, 1180, 180, 180, pw, ph), UI["back"],
                        bind(S + "/ConsentPage", "GameObject.SetActive", False), bind(S + "/MainPage", "GameObject.SetActive", True)), "flip"),
    ])
    withdraw = obj("WithdrawPage", box(70, 170, pw, ph), [image(UI["panel_tall"])], active=False, children=[
        obj("Question", box(60, 200, 820, 300, pw, ph), [text(_("Stop personalised ads?"), 64)]),
        rtl(icon_button("YesWithdraw", box(190, 700, 200, 200, pw, ph), UI["yes"],
                        bind(S + "/WithdrawPage", "GameObject.SetActive", False), bind(S + "/ConsentPage", "GameObject.SetActive", True))),
        rtl(icon_button("NoWithdraw", box(550, 700, 200, 200, pw, ph), UI["no"],
                        bind(S + "/WithdrawPage", "GameObject.SetActive", False), bind(S + "/ConsentPage", "GameObject.SetActive", True))),
    ])
    choices = []
    for k, code in enumerate(LANGUAGES):
        x = 50 + (k % 2) * 430
        y = 60 + (k // 2) * 180
        # A choice, not a list to open: a plain pill without the dropdown's arrow.
        choices.append(icon_button("Lang_" + code, box(x, y, 410, 160, pw, ph), UI["choice"],
                                   bind(S, "LanguageMenu.Choose", code), children=language_face(410, 160)))
    languages = obj("LanguagePage", box(70, 170, pw, ph), [image(UI["panel_tall"])], active=False, children=choices + [
        rtl(icon_button("Back", box(380, 1180, 180, 180, pw, ph), UI["back"],
                        bind(S + "/LanguagePage", "GameObject.SetActive", False), bind(S + "/MainPage", "GameObject.SetActive", True)), "flip"),
    ])
    panel = obj("Settings", fill(), active=False, comps=[
        image(None, [0.2, 0.1, 0.25, 0.5]),
        {"type": "SettingsMenu", "MusicSlider": S + "/MainPage/MusicSlider", "SoundSlider": S + "/MainPage/SoundSlider",
         "privacyPolicy": S + "/PolicyPage/Scroll/Content", "PrivacySettings": S + "/MainPage/PrivacySettings",
         "privacyLock": S + "/MainPage/PrivacySettings/Lock",
         "WithdrawConsent": S + "/ConsentPage/WithdrawConsent", "YesConsent": S + "/ConsentPage/YesConsent",
         "NoConsent": S + "/ConsentPage/NoConsent", "YesWithdrawConsent": S + "/WithdrawPage/YesWithdraw",
         "soundButtons": [], "settingsPanel": S + "/MainPage",
         "nonSettingsPanels": [S + "/PolicyPage", S + "/ConsentPage", S + "/WithdrawPage", S + "/LanguagePage",
                               S + "/LicencesPage"],
         "buttonDefaultClosePolicy": S + "/PolicyPage/CloseDefault", "buttonMenuClosePolicy": S + "/PolicyPage/CloseMenu"},
        {"type": "CloseApp", "Yes": S + "/MainPage/Close", "No": S + "/MainPage/Close", "CloseAppA": False, "RateApp": False},
        # On the panel itself, so the settings' language button shows the language in force each time they open.
        {"type": "LanguageMenu", "current": S + "/MainPage/LanguageButton", "choices": [S + "/LanguagePage/Lang_" + c for c in LANGUAGES]},
    ], children=[main, policy, consent, withdraw, languages, licences])
    return panel


# The languages in the game's order (platform::Language::All); their flags and own names are filled in
# by LanguageMenu.
LANGUAGES = ["en", "es", "pt", "fr", "de", "it", "ro", "ru", "tr", "ar", "hi", "ja"]


def language_face(w, h, arrow=False):
    """A language button's flag and name (LanguageMenu fills them in). On the dropdown picture (`arrow`)
    both stay left of its arrow, which takes the right two fifths: a name aligned to the right, as
    right-to-left languages are, ends where the arrow begins instead of under it."""
    fh = 80 if w < 500 or arrow else 100
    left = 16 + fh * 1.5 + 14
    right = w * 0.6 if arrow else w - 10
    return [obj("Flag", box(16, (h - fh) / 2, fh * 1.5, fh, w, h), [image(None, raycast=False)]),
            obj("Name", box(left, 10, right - left, h - 20, w, h), [text("", 48, align=0)])]


def age_gate():
    G = "Canvas/Background/AgeGate"
    pw, ph = 940, 1300
    def dropdown(name, x, placeholder):
        return obj(name, box(x, 380, 260, 150, pw, ph), [image(UI["dropdown"]),
                                                         {"type": "Dropdown", "options": [placeholder], "visibleEntries": 6}])
    panel = obj("AgePanel", fill(), active=False, comps=[image(None, [0.25, 0.1, 0.3, 0.75])], children=[
        obj("Card", box(70, 300, pw, ph), [image(UI["panel_tall"])], children=[
            obj("Cake", box(370, 40, 200, 200, pw, ph), [image(UI["birthday"], raycast=False)]),
            obj("Ask", box(40, 250, 860, 110, pw, ph), [text(_("When were you born?"), 64)]),
            dropdown("Year", 40, _("Year")), dropdown("Month", 340, _("Month")), dropdown("Day", 640, _("Day")),
            rtl(icon_button("Ok", box(180, 900, 220, 220, pw, ph), UI["ok"], bind(G, "AgeData.PlayButtonSFX"), bind(G, "AgeData.OnPressOk"), clicky=False)),
            rtl(icon_button("Cancel", box(540, 900, 220, 220, pw, ph), UI["no"], bind(G, "AgeData.PlayButtonSFX"), bind(G, "AgeData.OnPressCancel"), clicky=False)),
        ]),
    ])
    incorrect = obj("IncorrectPanel", fill(), active=False, comps=[image(None, [0.25, 0.1, 0.3, 0.75])], children=[
        obj("Card", box(140, 600, 800, 700), [image(UI["panel"])], children=[
            obj("Message", box(40, 120, 720, 260, 800, 700), [dict(text("", 56), type="RichText")]),
            icon_button("Back", box(300, 440, 200, 200, 800, 700), UI["ok"],
                        bind(G + "/IncorrectPanel", "GameObject.SetActive", False), bind(G + "/AgePanel", "GameObject.SetActive", True),
                        bind(G, "AgeData.PlayButtonSFX"), clicky=False),
        ]),
    ])
    return obj("AgeGate", fill(), comps=[
        {"type": "AgeData", "agePanel": G + "/AgePanel", "yearDropdown": G + "/AgePanel/Card/Year",
         "monthDropdown": G + "/AgePanel/Card/Month", "dayDropdown": G + "/AgePanel/Card/Day",
         "incorrectPanel": G + "/IncorrectPanel", "incorrectText": G + "/IncorrectPanel/Card/Message",
         "ageCutoff": 13, "adMobManager": None, "buttonSFX": CLICK}], children=[panel, incorrect])


def menu():
    A = "Canvas/Background/DeTestat/AlbumView"
    view, album_fields = album_view()
    R = "Canvas/Background/Rate"
    content = [
        obj("Logo", box(90, 120, 900, 700), [image(UI["logo"], raycast=False)]),
        obj("PlayGlow", box(300, 840, 480, 480), [image(UI["glow"], raycast=False), pulse()]),
        icon_button("Play", box(340, 880, 400, 400), UI["play"], nav(SELECT)),
        icon_button("Album", box(120, 1340, 260, 260), UI["album"],
                    bind(A, "GameObject.SetActive", True), bind("Canvas/Background/Album", "LoadReviste.Initialize"),
                    bind("BannerControl", "BannerAddControl.HideBanner"),
                    extra=[dict({"type": "LoadReviste"}, **album_fields)]),
        icon_button("SettingsButton", box(410, 1340, 260, 260), UI["settings"],
                    bind("Canvas/Background/DeTestat/Settings", "GameObject.SetActive", True)),
        icon_button("RateButton", box(700, 1340, 260, 260), UI["rate"], bind(R, "GameObject.SetActive", True)),
        icon_button("More", box(40, 40, 200, 200), UI["more"], extra=[{"type": "GoToLink", "Select": 0}, guarded()]),
        icon_button("Privacy", box(840, 40, 200, 200), UI["privacy"], extra=[{"type": "GoToLink", "Select": 2}, guarded()]),
        obj("Version", box(40, 1640, 400, 60), [dict(text("", 36, bold=False), alignment=0),
                                                {"type": "VersionUpdate", "shownBy": "Canvas/Background/DeTestat/Settings"}]),
    ]
    rate = obj("Rate", fill(), active=False, comps=[
        image(None, [0.2, 0.1, 0.25, 0.5]),
        {"type": "CloseApp", "Yes": R + "/Card/Yes", "No": R + "/Card/No", "CloseAppA": False, "RateApp": True}], children=[
        obj("Card", box(140, 560, 800, 700), [image(UI["panel"])], children=[
            obj("Stars", box(200, 60, 400, 200, 800, 700), [image(UI["star"], raycast=False)]),
            obj("Question", box(50, 280, 700, 120, 800, 700), [text(_("Do you like the game?"), 60)]),
            rtl(icon_button("Yes", box(130, 440, 200, 200, 800, 700), UI["yes"], extra=[{"type": "GoToLink", "Select": 1}, guarded()])),
            rtl(icon_button("No", box(470, 440, 200, 200, 800, 700), UI["no"])),
        ])])
    cooldown = obj("Cooldown", comps=[{"type": "ButtonsCooldown", "TimeDisabled": 0.5, "Butoane": [
        "Canvas/Background/Play", "Canvas/Background/Album", "Canvas/Background/SettingsButton", "Canvas/Background/RateButton",
        A + "/Delete", A + "/Next", A + "/Prev"]}])
    s = screen("Menu", "bg_menu", content + [cooldown], overlays=[rate, gate(), age_gate()], detestat=[settings_panel(), view])
    return s


# --- 2: CharacterSelect ---------------------------------------------------------------------------

SWATCH, SWATCH_GAP, SWATCHES = 150, 12, 6


def swatches(name, prefix, y, handler):
    """A row of six swatches along the bottom of the girls' screen (the girl's skin tones or hair
    colours): swatch k is named prefix + k, its picture is set by CharacterSelect for the girl on show,
    and its first child is the ring round the chosen one."""
    w = SWATCHES * SWATCH + (SWATCHES - 1) * SWATCH_GAP
    kids = []
    for k in range(1, SWATCHES + 1):
        kids.append(obj(prefix + str(k), box((k - 1) * (SWATCH + SWATCH_GAP), 0, SWATCH, SWATCH, w, SWATCH),
                        [image(None), button(bind("Canvas/Background/Girl", handler, k))] + sound(),
                        children=[obj("Chosen", fill(), [image(UI["swatch_ring"], raycast=False)], active=k == 1)]))
    return obj(name, box((W - w) / 2, y, w, SWATCH), children=kids)


def character_select():
    gw, gh = 600, 1100
    G = "Canvas/Background/Girl"
    content = [
        girl("Girl", box(265, 230, 550, 1008), comps=[{"type": "CharacterSelect", "Name": "Canvas/Background/NameLabel",
                                                   "SkinSwatches": "Canvas/Background/Skin",
                                                   "HairSwatches": "Canvas/Background/HairColour"},
                                                  {"type": "CharacterBlink"}]),
        obj("NameLabel", box(230, 1245, 560, 183, pin="centre"), [image(None, raycast=False)]),
        rtl(icon_button("PrevGirl", box(20, 800, 200, 200), UI["prev"], bind(G, "CharacterSelect.PrevCharacter"),
                        bind("Canvas/Background/Bubble", "Message.ShowMessage")), "flip"),
        rtl(icon_button("NextGirl", box(860, 800, 200, 200), UI["next"], bind(G, "CharacterSelect.NextCharacter"),
                        bind("Canvas/Background/Bubble", "Message.ShowMessage")), "flip"),
        obj("Bubble", box(560, 120, 480, 300, pin="centre"), [image(None, raycast=False),
                                                {"type": "Animator", "states": [
                                                    {"name": "Text", "duration": 0.5, "scale": [[0.85, 0.85], [1, 1]]}]},
                                                {"type": "Message", "buttonReset": "Canvas/Background/ResetGirl"}],
            # her words over the cloud (the cloud's middle, above its tail), filled in by Message
            children=[obj("Words", box(70, 66, 340, 132, 480, 300), [text("", 42, color=(0.55, 0.2, 0.4, 1))])]),
        icon_button("ResetGirl", box(40, 300, 200, 200), UI["reset"], bind(G, "CharacterSelect.CharacterReset"),
                    bind("Canvas/Background/Bubble", "Message.CheckReset")),
        rtl(icon_button("Back", box(20, 20, 180, 180), UI["back"], nav(MENU)), "flip"),
        rtl(icon_button("Next", box(850, 1235, 200, 200), UI["ok"], nav(DRESSUP), extra=[pulse(BUTTON_PULSE_FLOOR)])),
        swatches("Skin", "Tone", 1436, "CharacterSelect.ChangeSkinTone"),
        swatches("HairColour", "Colour", 1598, "CharacterSelect.ChangeHairColour"),
        obj("Cooldown", comps=[{"type": "ButtonsCooldown", "Butoane": ["Canvas/Background/PrevGirl", "Canvas/Background/NextGirl",
                                                                     "Canvas/Background/Back", "Canvas/Background/Next"]}]),
    ]
    return screen("CharacterSelect", "bg_select", content)


# --- 3: DressUp ---------------------------------------------------------------------------------

def dress_up():
    gw, gh = 540, 990
    G = "Canvas/Background/Girl"
    M = "Canvas/Background/CategoryWindow/Categories"
    L = "Canvas/Background/Items"
    item_h = 230
    items = []
    for k in range(1, ITEMS + 1):
        items.append(obj("Item%d" % k, {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                       "pos": [0, -(k - 1) * item_h - 10], "size": [220, 220]},
                         [image(UI["highlight"], enabled=False),
                          button(bind(G, "LoadCharacterDressup.LoadCloths", k), bind(M, "SelectMenuScript.ReloadHeighlights"))] + sound(),
                         children=[obj("Picture", box(10, 10, 200, 200, 220, 220),
                                       [image("Sprites/PREZENTARE ELEMENTE/B-coafura%d" % k)])]))
    strip_h = ITEMS * item_h + 20
    items_menu = obj("Items", box(820, 250, 250, 1212), [image(UI["bar"]),
                                                         # One press glides one row: item_h over half a second.
                                                         {"type": "NewScrollMenu", "procMove": item_h / (220 * 0.5), "TimerStart": 0.5,
                                                          "ButtonNext": L + "/Down", "ButtonPrev": L + "/Up"}], children=[
        obj("Window", box(0, 146, 250, 920, 250, 1212), [{"type": "Mask"}], children=[
            obj("List", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "pos": [0, 0], "size": [250, strip_h]},
                children=items),
            obj("Extent", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "pos": [0, 0], "size": [10, strip_h]}),
        ]),
        icon_button("Up", box(53, 0, 144, 144, 250, 1212), UI["up"]),
        icon_button("Down", box(53, 1068, 144, 144, 250, 1212), UI["down"]),
    ])
    cat_w = 156  # five tabs of 148 a page: the window is 5 x 156 wide and a page moves that far
    cats = []
    for k in range(1, 12):
        sprite = B + CATEGORY_BUTTONS[k - 1] + ("On" if k == 1 else "Off")
        # the first category at the reading start: the right end in a right-to-left layout
        cats.append(rtl(obj("Cat%d" % k, {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                          "pos": [4 + (k - 1) * cat_w, 0], "size": [148, 148]},
                            [image(sprite), button(bind(M, "SelectMenuScript.ChangeSelected", k))] + sound())))
    categories_window = obj("CategoryWindow", box(150, 40, 5 * cat_w, 180), [{"type": "Mask"}], children=[
        obj("Categories", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "pos": [0, 0], "size": [11 * cat_w + 20, 180],
                           "mirror": "place"},
            [{"type": "SelectMenuScript", "NumeButoane": [B + c for c in CATEGORY_BUTTONS], "TerminatieOn": "On",
              "TerminatieOff": "Off", "Chenar": L + "/Window/List", "ButtonNext": "Canvas/Background/Next"}],
            children=cats)])
    # A page is procRect x 1920 x 18/37 / 10000 canvas units (see docs/shell.md): one window width.
    pager = obj("CategoryPager", comps=[{"type": "MenuControls", "MaxPosition": 3, "procRect": round(5 * cat_w * 10000 * 37 / (1920 * 18)),
                                         "NextBut": "Canvas/Background/CatNext", "PrevBut": "Canvas/Background/CatPrev",
                                         "Rect": "Canvas/Background/CategoryWindow/Categories"}])
    def hint(n, sprite, words, active, closes=True):
        anim = [{"type": "Animator", "states": [{"name": "TextClose", "duration": 0.8, "scale": [[1, 1], [0, 0]]}]}] if closes else []
        # the card's words on its right part, clear of its picture on the left
        # mirrored whole in a right-to-left layout: the picture at the reading start, the words after it
        return rtl(obj("Hint%d" % n, fill(), [image(UI[sprite], raycast=False)] + anim, active=active,
                       children=[obj("Words", box(165, 12, 380, 112, 560, 160), [text(words, 40, color=(0.85, 0.15, 0.43, 1))])]), "flip")
    hints = obj("Hints", box(240, 1290, 560, 160), children=[
        hint(1, "hint_category", _("Pick a category!"), True),
        hint(2, "hint_item", _("Tap to try it on!"), False),
        hint(3, "hint_next", _("All done? Tap next!"), False, closes=False),
    ], comps=[{"type": "TextBoxes", "Text1": "Canvas/Background/Hints/Hint1", "Text2": "Canvas/Background/Hints/Hint2",
               "Text3": "Canvas/Background/Hints/Hint3", "Timer": 4, "Text3After": "Canvas/Background/Next",
               # a hint goes once she has done what it shows: tapped a category, then an item
               "Until1": [M + "/Cat%d" % k for k in range(1, 12)],
               "Until2": [L + "/Window/List/Item%d" % k for k in range(1, ITEMS + 1)],
               "Hand": "Canvas/Background/Hand",
               "Points": [M + "/Cat2", L + "/Window/List/Item1", "Canvas/Background/Next"]}])
    # the hand that taps where each hint points; drawn over everything, it takes no taps itself
    hand = obj("Hand", {"pos": [0, 0], "size": [200, 200], "mirror": "flip"}, [image("Sprites/ui/hand", raycast=False)], active=False)
    content = [
        girl("Girl", box(150, 270, gw, gh), comps=[
            {"type": "LoadCharacterDressup", "Particles": [G + "/Sparkle%d" % k for k in range(7)],
             "UndoButton": "Canvas/Background/Undo"},
            {"type": "CharacterBlink"}], extra_children=particles(gw, gh)),
        categories_window,
        rtl(icon_button("CatPrev", box(2, 58, 144, 144), UI["prev"]), "flip"),
        rtl(icon_button("CatNext", box(934, 58, 144, 144), UI["next"]), "flip"),
        pager,
        items_menu,
        # A whole surprise outfit (which also counts as enough dressing to go on), and the undo of the
        # last change, above the wink.
        icon_button("Surprise", box(30, 700, 170, 170), UI["surprise"], bind(G, "LoadCharacterDressup.Surprise"),
                    bind(M, "SelectMenuScript.ReloadHeighlights"), bind("Canvas/Background/Next", "GameObject.SetActive", True)),
        icon_button("Undo", box(30, 910, 170, 170), UI["undo"], bind(G, "LoadCharacterDressup.Undo"),
                    bind(M, "SelectMenuScript.ReloadHeighlights")),
        icon_button("Wink", box(30, 1120, 170, 170), UI["wink"], bind(G, "CharacterBlink.StartWink")),
        rtl(icon_button("Back", box(20, 1500, 200, 200), UI["back"], nav(SELECT)), "flip"),
        rtl(icon_button("Next", box(840, 1480, 220, 220), UI["next"], nav(PHOTO, ad=True), active=False, extra=[pulse(BUTTON_PULSE_FLOOR)]), "flip"),
        hints,
        hand,
    ]
    return screen("DressUp", "bg_dressup", content)


# --- 4: PhotoShoot ------------------------------------------------------------------------------

def photo_girl(name, pw, ph):
    """The girl inside a photo frame, sized to stand on its floor with her head in the picture."""
    gh = ph * 0.84
    gw = gh * GIRL_W / GIRL_H
    return girl(name, box((pw - gw) / 2, ph * 0.12, gw, gh, pw, ph), comps=[{"type": "LoadCharacterDressup", "Particles": []}])


def cover_girl(name, cw, ch):
    """The girl on a magazine cover: lower and smaller than in a photo, clear of the masthead, placed
    exactly as the album places her on a saved cover."""
    gh = ch * 880 / 1200
    gw = gh * GIRL_W / GIRL_H
    return girl(name, box((cw - gw) / 2, ch * 250 / 1200, gw, gh, cw, ch), comps=[{"type": "LoadCharacterDressup", "Particles": []}])


def photo_shoot():
    P = "Canvas/Background/"
    sw, sh = 760, 1060
    stage = podium("Stage", box(20, 230, sw, sh), sw, sh, buttons={
        "BPereti": P + "Decor/Walls", "BPodea": P + "Decor/Floor", "BLumini": P + "Decor/Lights", "BConfetti": P + "Decor/Confetti"},
        girl_child=girl("Girl", box((sw - 470) / 2, 150, 470, 862, sw, sh),
                        comps=[{"type": "LoadCharacterDressup", "Particles": []}, {"type": "CharacterBlink"}]))
    decor = obj("Decor", box(800, 230, 260, 1000), children=[
        icon_button("Walls", box(40, 0, 180, 180, 260, 1000), B + "btnPeretiOff", bind(P + "Stage", "LoadPodium.ChangePereti")),
        icon_button("Floor", box(40, 220, 180, 180, 260, 1000), B + "btnPodeleOff", bind(P + "Stage", "LoadPodium.ChangePodea")),
        icon_button("Lights", box(40, 440, 180, 180, 260, 1000), B + "btnLuminiOff", bind(P + "Stage", "LoadPodium.ChangeLumini")),
        icon_button("Confetti", box(40, 660, 180, 180, 260, 1000), B + "btnConfettiOff", bind(P + "Stage", "LoadPodium.ChangeConfetti")),
    ])
    fw, fh = 290, 380
    frames, numbers, marks = [], [], []
    for k in range(1, 4):
        x = 30 + (k - 1) * 350
        frames.append(podium("Photo%d" % k, box(x, 1330, fw, fh), fw, fh, active=False,
                             girl_child=photo_girl("Girl", fw, fh)))
        numbers.append(obj("Slot%d" % k, box(x, 1330, fw, fh), [image(UI["slot%d" % k], raycast=False)]))
        marks.append(icon_button("Delete%d" % k, box(x + fw - 124, 1330 - 24, 144, 144), UI["delete_mark"],
                                 bind(P + "Shutter", "PhotosLoad.DeleteElement", k), active=False))
    frame_bg = [obj("FrameBack%d" % k, box(20 + (k - 1) * 350, 1320, 310, 400), [image(UI["photo_frame"], raycast=False)]) for k in range(1, 4)]
    content = [stage, decor] + frame_bg + frames + numbers + marks + [
        icon_button("Shutter", box(850, 1100, 180, 180), UI["shutter"], bind(P + "Shutter", "PhotosLoad.AddPhoto", True),
                    extra=[{"type": "PhotosLoad", "Contents": [P + "Photo%d" % k for k in range(1, 4)],
                            "Numbers": [P + "Slot%d" % k for k in range(1, 4)], "Xuri": [P + "Delete%d" % k for k in range(1, 4)],
                            "Personaj": P + "Stage/Girl", "NextBut": P + "Next", "CameraFlash": P + "Flash"}]),
        icon_button("Mirror", box(40, 1110, 160, 160), UI["mirror"], bind(P + "Shutter", "PhotosLoad.ChangeOrientation")),
        rtl(icon_button("Back", box(20, 20, 180, 180), UI["back"], nav(DRESSUP)), "flip"),
        rtl(icon_button("Next", box(860, 20, 200, 200), UI["next"], nav(MAGAZINE, ad=True), extra=[pulse(BUTTON_PULSE_FLOOR)]), "flip"),
        obj("Flash", fill(), [image(UI["flash"], raycast=False), {"type": "Animator", "states": [
            {"name": "Flash", "duration": 0.45, "opacity": [1, 0], "deactivateAtEnd": True}]}], active=False),
    ]
    s = screen("PhotoShoot", "bg_photo", content)
    # The next button starts with its picture off; the shutter shows it once three photos are taken.
    for o in s["objects"][1]["children"][0]["children"]:
        if o["name"] == "Next":
            o["components"][0]["enabled"] = False
    return s


# --- 5: Magazine --------------------------------------------------------------------------------

def magazine():
    P = "Canvas/Background/"
    cw, ch = 630, 840
    C = P + "Cover/"
    cover = obj("Cover", box(50, 220, cw, ch), [image(UI["cover_blank"]),
                                               {"type": "LoadRevista", "Contents": [P + "Thumb%d" % k for k in range(1, 4)],
                                                "BCoperta": P + "Tools/Frame", "BTitlu": P + "Tools/Title",
                                                "BSubtitlu": P + "Tools/Subtitle", "BFiltre": P + "Tools/Filter"}], children=[
        podium("Photo", fill(), cw, ch, active=False, girl_child=cover_girl("Girl", cw, ch)),
        obj("FrameLayer", fill(), [image(None, raycast=False, enabled=False)]),
        obj("Filter", fill(), [image(None, raycast=False, enabled=False)]),
        worded_layer("Subtitle"),
        worded_layer("Title"),
        obj("PickHint", box(130, 290, 400, 300, cw, ch), [image(UI["pick_photo"], raycast=False)]),
    ])
    tools = obj("Tools", box(740, 220, 300, 880), children=[
        icon_button("Frame", box(50, 0, 200, 200, 300, 880), B + "btnFrameRevistaOff", bind(P + "Cover", "LoadRevista.ChangeCoperta")),
        icon_button("Title", box(50, 225, 200, 200, 300, 880), B + "btnTitluriOff", bind(P + "Cover", "LoadRevista.ChangeTitlu")),
        icon_button("Subtitle", box(50, 450, 200, 200, 300, 880), B + "btnSubtitluriOff", bind(P + "Cover", "LoadRevista.ChangeSubtitlu")),
        icon_button("Filter", box(50, 675, 200, 200, 300, 880), B + "btnFiltreOff", bind(P + "Cover", "LoadRevista.ChangeFiltru")),
    ])
    tw, th = 270, 360
    thumbs = []
    for k in range(1, 4):
        x = 30 + (k - 1) * 350
        thumbs.append(obj("ThumbBack%d" % k, box(x - 10, 1100, tw + 20, th + 20), [image(UI["photo_frame"], raycast=False)]))
        thumbs.append(podium("Thumb%d" % k, box(x, 1110, tw, th), tw, th, girl_child=photo_girl("Girl", tw, th),
                             comps=[image(None, [1, 1, 1, 0.01]), button(bind(P + "Cover", "LoadRevista.ChangePhotoRevista", k))] + sound()))
    content = [cover, tools] + thumbs + [
        obj("Store", comps=[{"type": "SerilizeElements"}]),
        # Save keeps the cover in the album and stays, so it can also be kept as a picture; Done goes on.
        # A save that fails shows the failure sign where Keep would come, and Save stays for another try.
        # Save is greyed until a photo is on the cover, and comes back when a saved cover is changed.
        # The bottom row mirrors in a right-to-left layout: Save (then Done) at the end she reads towards.
        rtl(obj("Save", box(820, 1500, 220, 220), [image(UI["save"]), button(bind(P + "Save", "SaveCover.Save"), interactable=False)] +
                sound() + [pulse(BUTTON_PULSE_FLOOR), {"type": "SaveCover", "store": P + "Store", "cover": P + "Cover",
                                                       "afterSave": [P + "Done", P + "Keep", P + "SavedSign"],
                                                       "failedSign": P + "SaveFailedSign"}])),
        rtl(icon_button("Done", box(820, 1500, 220, 220), UI["next"], nav(MENU, ad=True), active=False, extra=[pulse(BUTTON_PULSE_FLOOR)]), "flip"),
        rtl(icon_button("Keep", box(580, 1500, 220, 220), "Sprites/ui/btn-keep", bind(P + "Keep", "KeepCoverPicture.Keep"), active=False,
                        extra=[{"type": "KeepCoverPicture", "cover": P + "Cover", "pictureWidth": 900, "keptSign": P + "KeptSign",
                                "failedSign": P + "FailedSign"}])),
        obj("KeptSign", {"pos": [-175, 320], "size": [500, 500]}, [image("Sprites/ui/picture-kept", raycast=False)], active=False),
        obj("FailedSign", {"pos": [-175, 320], "size": [500, 500]}, [image("Sprites/ui/save-failed", raycast=False)], active=False),
        rtl(obj("SaveFailedSign", box(580, 1500, 220, 220), [image("Sprites/ui/save-failed", raycast=False)], active=False)),
        # The cover is in the album: a sign beside Keep for as long as the screen shows.
        rtl(obj("SavedSign", box(340, 1500, 220, 220), [image("Sprites/ui/cover-saved", raycast=False)], active=False)),
        rtl(icon_button("Back", box(20, 20, 180, 180), UI["back"], nav(PHOTO)), "flip"),
    ]
    return screen("Magazine", "bg_magazine", content)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    builders = [loading, menu, character_select, dress_up, photo_shoot, magazine]
    os.makedirs(out, exist_ok=True)
    for name, build in zip(SCENES, builders):
        scene = build()
        assert scene["name"] == name
        with open(os.path.join(out, name + ".json"), "w", encoding="utf-8", newline="\n") as f:
            json.dump(scene, f, indent=1)
            f.write("\n")
    with open(os.path.join(out, "scenes.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump({"scenes": SCENES}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()

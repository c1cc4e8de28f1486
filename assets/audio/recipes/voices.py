"""Everything that is said. Battle calls are short: a warning stops as soon as its danger is over."""

from catalog import FOREGROUND, add
from dsp import beep, mix
from speech import radio, speak

# Speakers: eSpeak variant, pitch, words a minute.
COCKPIT = ("f3", 48, 170)
PILOT = ("m3", 58, 185)
CONTROLLER = ("m1", 42, 170)
PRESENTER = ("m3", 40, 150)

VOICE = FOREGROUND - 1


def call(rng, text, speaker, **link):
    return radio(rng, speak(text, *speaker), **link)


def warning(rng, text, tones, tone_seconds):
    """The cockpit's own voice, after a pattern of tones that tells the warnings apart."""
    alarm = mix(*((n * tone_seconds, beep(hz, tone_seconds * 0.85, (1, 0, 0.25))) for n, hz in enumerate(tones)))
    return mix(0.8 * alarm, (len(tones) * tone_seconds, call(rng, text, COCKPIT, drive=2, hiss=0.01)))


add("ertfah_kam_shodh", "Low altitude: “Altitude low, pull up!”", warning, VOICE,
    text="ارتفاع کم! بِکِش بالا!", tones=(520, 390), tone_seconds=0.13)

add("doshman_zead_sound", "Too many enemies alive in endless battle: “Warning! Enemy numbers too high!”", warning, VOICE,
    text="هشدار! تعدادِ دشمن زیاد است!", tones=(700, 560, 700, 560), tone_seconds=0.11)

MISSILE_WARNINGS = (
    ("موشک! موشک!", "Missile! Missile!", (1250, 1250, 1250)),
    ("هشدار! موشک نزدیک است!", "Warning! Missile close!", (1400, 1050, 1400, 1050)),
    ("خطر! مانُر بده!", "Danger! Manoeuvre!", (900, 1150, 1450)),
    ("موشک! فِلِر بزن!", "Missile! Drop flares!", (1600, 1600, 1200)),
    ("قفلِ راداری!", "Radar lock!", (1000, 1000, 1000, 1500)),
    ("موشک در تعقیب!", "Missile in pursuit!", (1500, 1250, 1000)),
)
for number, (text, meaning, tones) in enumerate(MISSILE_WARNINGS, 1):
    add(f"alert_{number}", f"Missile warning: “{meaning}”", warning, VOICE, text=text, tones=tones,
        tone_seconds=0.07)

DAMAGE_CALLS = (
    ("damage_1", "مَنُ زدن!", "I'm hit!"),
    ("damage_2", "آسیب دیدم!", "I've taken damage!"),
    ("damage_3", "بدنه آسیب دید!", "Airframe damaged!"),
    ("damage_4", "زیرِ آتشم!", "I'm under fire!"),
    ("damage_5", "بال ضربه خورد!", "The wing's hit!"),
    ("damage_6", "کمک لازم دارم!", "I need help!"),
)
for name, text, meaning in DAMAGE_CALLS:
    add(name, f"The pilot, hit: “{meaning}”", call, VOICE, text=text, speaker=PILOT, drive=4.5, hiss=0.06)

CONTROLLER_CALLS = (
    ("nice_shot", "آفرین خلبان!", "Well done, pilot!"),
    ("nice_shot1", "هدف منهدم شد!", "Target destroyed!"),
    ("nice_shot11", "عالی بود!", "That was great!"),
    ("nice_shot111", "درست به هدف!", "Right on target!"),
    ("nice_shot1111", "شلیکِ خوبی بود!", "Good shot!"),
    ("oj_sound", "اوج بگیر! اوج بگیر!", "Climb! Climb!"),
)
for name, text, meaning in CONTROLLER_CALLS:
    add(name, f"Ground control: “{meaning}”", call, VOICE, text=text, speaker=CONTROLLER)

add("win_dialog_sound", "After a victory, played at gain 1.8: “Mission accomplished. Well flown, pilot.”", call,
    VOICE - 5, text="مأموریت با موفقیت انجام شد. خسته نباشی خلبان.", speaker=CONTROLLER)

JET_INTRODUCTIONS = {
    "f7": "اِف هفت. ساده و سَبُک. هر خلبانی از همین جا شروع می‌کند.",
    "f5": "اِف پنج. کوچک و بسیار چابک. برای نَبَردِ نزدیک ساخته شده.",
    "mrj": "میراژِ دو هزار. با بالِ مثلثی، در نَبَردِ هوایی حریف ندارد.",
    "f4": "اِف چهار، فانتوم. سنگین و قدرتمند، با بارِ زیادی از بمب و راکت.",
    "su24": "سوخو بیست و چهار. بمب افکنِ تهاجمی. کابوسِ هدف‌های زمینی.",
    "mig29": "میگِ بیست و نُه. سریع و چابک. از نزدیک، کسی از دستش فرار نمی‌کند.",
    "f14": "اِف چهارده، تام کَت. با رادارِ قوی، دشمن را از راهِ دور می‌زند.",
    "j10": "جِی دَه. مدرن و متعادل. آماده برای هر مأموریت.",
    "f16": "اِف شانزده. شاهینِ جنگنده. سریع، دقیق و همه کاره.",
    "f15": "اِف پانزده. عقابِ آسمان. دو موتورِ قوی و آتشِ بسیار سنگین.",
    "su35": "سوخو سی و پنج. استادِ مانُرِ کُبرا، با قدرتِ آتشِ بالا.",
    "j20": "جِی بیست. جنگنده‌ی پنهان کار. پیش از آن که دیده شود، شلیک می‌کند.",
    "su57": "سوخو پنجاه و هفت. سرعت، آتش و مانُر، همه در یک جنگنده.",
    "f35": "اِف سی و پنج. نسلِ پنجم، با پیشرفته‌ترین رادار. آسمان مالِ توست.",
}
for suffix, text in JET_INTRODUCTIONS.items():
    add(f"snd_desc_{suffix}", f"The hangar's pilot presents the jet `{suffix}`.", call, VOICE - 3, text=text,
        speaker=PRESENTER, drive=1.5, hiss=0.012)

# The duel's radio: the enemy pilots as they go down, and the two wingmen, Shahin and Oghab, who call for help when
# badly hit and as they are lost.
ENEMY = ("m7", 34, 190)
FALCON = ("m2", 52, 182)
EAGLE = ("m4", 38, 172)

ENEMY_LOSSES = (
    ("des_1", "سقوط می‌کنم!", "I'm going down!"),
    ("des_2", "موتورم آتش گرفت!", "My engine's on fire!"),
    ("des_3", "نمی‌تونم نگهش دارم!", "I can't hold her!"),
    ("des_4", "خارج می‌شم! خارج می‌شم!", "Ejecting! Ejecting!"),
    ("des_5", "زدنم! کنترل ندارم!", "I'm hit! No control!"),
    ("des_6", "بال رفت!", "The wing's gone!"),
    ("des_7", "دارم می‌سوزم!", "I'm burning!"),
    ("des_8", "از دستش دادم!", "I've lost her!"),
)
for name, text, meaning in ENEMY_LOSSES:
    add(name, f"An enemy pilot of the duel goes down: “{meaning}”", call, VOICE - 2, text=text, speaker=ENEMY,
        drive=5, hiss=0.08)

WINGMAN_CALLS = (
    ("shahin_alert_1", FALCON, "شاهین هستم، آسیب جدی دیدم! کمک!", "Shahin here, badly hit! Help!"),
    ("shahin_alert_2", FALCON, "شاهین زیرِ آتشه! پوششم بده!", "Shahin under fire! Cover me!"),
    ("shahin_des1", FALCON, "شاهین سقوط کرد!", "Shahin is down!"),
    ("oghab_alert_1", EAGLE, "عقاب هستم، آسیب دیدم! کمک لازمه!", "Oghab here, I'm hit! I need help!"),
    ("oghab_alert_2", EAGLE, "عقاب در خطره! پشتم رو بپا!", "Oghab in danger! Check my six!"),
    ("oghab_des1", EAGLE, "عقاب از دست رفت!", "Oghab is lost!"),
)
for name, speaker, text, meaning in WINGMAN_CALLS:
    add(name, f"A wingman of the duel: “{meaning}”", call, VOICE, text=text, speaker=speaker, drive=4, hiss=0.05)

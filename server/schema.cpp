/*
 * Keeps the database's tables at the version that the server's code works with. Each entry of the
 * array is one SQL script that moves a database forward by one version and ends by writing the new
 * number into `user_version`, so the database itself records how far it has come. `upgrade_schema`
 * reads that number and runs the scripts from there to the end of the array, inside one
 * transaction. A new database passes through the same scripts as an old one, which is why a later
 * script can alter tables that an earlier one made. The array's length is therefore the newest
 * version.
 */
#include "server/schema.hpp"

#include <array>

#include "server/database.hpp"

namespace parvaz {
namespace {

// Step N takes a database from version N to N + 1. A released step never changes: add another.
// All times are UTC seconds.
constexpr std::array steps{Sql{R"sql(
CREATE TABLE accounts (
  id        INTEGER PRIMARY KEY AUTOINCREMENT,
  code      TEXT NOT NULL UNIQUE,
  name      TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  coins     INTEGER NOT NULL DEFAULT 0,
  synced    INTEGER NOT NULL DEFAULT 0,
  avatar_id INTEGER NOT NULL DEFAULT 0,
  jet_id    INTEGER NOT NULL DEFAULT 0,
  score     INTEGER NOT NULL DEFAULT 0,
  minutes   INTEGER NOT NULL DEFAULT 0,  -- the rank badge's frame, under the name it has on the wire
  backup    TEXT NOT NULL DEFAULT ''
);
CREATE INDEX accounts_by_name ON accounts (name);

CREATE TABLE devices (id TEXT PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts);
CREATE TABLE tokens (
  id      INTEGER PRIMARY KEY AUTOINCREMENT,
  hash    TEXT NOT NULL UNIQUE,
  device  TEXT NOT NULL,
  account INTEGER NOT NULL REFERENCES accounts,
  used    INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX tokens_by_device ON tokens (device);
CREATE TABLE nonces (device TEXT, nonce TEXT, ts INTEGER NOT NULL, PRIMARY KEY (device, nonce)) WITHOUT ROWID;
CREATE INDEX nonces_by_age ON nonces (ts);

CREATE TABLE coin_events (
  account INTEGER REFERENCES accounts,
  id      TEXT,
  delta   INTEGER NOT NULL,
  reason  TEXT NOT NULL,
  ts      INTEGER NOT NULL,
  PRIMARY KEY (account, id)
) WITHOUT ROWID;
CREATE TABLE levels (
  account INTEGER REFERENCES accounts,
  n       INTEGER,
  esy     INTEGER NOT NULL,
  hard    INTEGER NOT NULL,
  vhard   INTEGER NOT NULL,
  PRIMARY KEY (account, n)
) WITHOUT ROWID;

CREATE TABLE link_codes (
  account    INTEGER PRIMARY KEY REFERENCES accounts,
  hash       TEXT NOT NULL,
  expires_at INTEGER NOT NULL,
  used_by    TEXT
);
CREATE TABLE recovery_passes (account INTEGER PRIMARY KEY REFERENCES accounts, salt TEXT NOT NULL, hash TEXT NOT NULL);
CREATE TABLE wrong_guesses (device TEXT NOT NULL, account INTEGER NOT NULL, ts INTEGER NOT NULL);

CREATE TABLE fuel (account INTEGER PRIMARY KEY REFERENCES accounts, amount INTEGER NOT NULL, since INTEGER NOT NULL);

CREATE TABLE weekly_scores (
  week    INTEGER,
  account INTEGER REFERENCES accounts,
  score   INTEGER NOT NULL,
  ts      INTEGER NOT NULL,
  claimed INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (week, account)
) WITHOUT ROWID;
CREATE INDEX weekly_scores_by_account ON weekly_scores (account, claimed);
CREATE TABLE weekly_rewards (rank_from INTEGER NOT NULL, rank_to INTEGER NOT NULL, coin_amount INTEGER NOT NULL);
INSERT INTO weekly_rewards VALUES (1, 1, 3000), (2, 2, 2000), (3, 3, 1000), (4, 10, 500), (11, 50, 200);

CREATE TABLE bases (
  account       INTEGER PRIMARY KEY REFERENCES accounts,
  city_info     TEXT NOT NULL DEFAULT '',
  level_city    INTEGER NOT NULL DEFAULT 1,
  defense_medal INTEGER NOT NULL DEFAULT 0,
  courage_medal INTEGER NOT NULL DEFAULT 0,
  template_id   INTEGER NOT NULL DEFAULT 0,
  air_score     INTEGER NOT NULL DEFAULT 0,
  wins          INTEGER NOT NULL DEFAULT 0,
  losses        INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE grants (
  id      INTEGER PRIMARY KEY AUTOINCREMENT,
  account INTEGER NOT NULL REFERENCES accounts,
  type    TEXT NOT NULL,
  sfx     TEXT NOT NULL,
  key     TEXT NOT NULL DEFAULT '',
  level   INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE banners (
  id               INTEGER PRIMARY KEY AUTOINCREMENT,
  hash             TEXT NOT NULL,
  ext              TEXT NOT NULL,
  url              TEXT NOT NULL,
  show_every_hours INTEGER NOT NULL DEFAULT 24,
  action_type      TEXT NOT NULL DEFAULT '',
  action_value     TEXT NOT NULL DEFAULT ''
);
CREATE TABLE bans (account INTEGER PRIMARY KEY REFERENCES accounts, reason TEXT NOT NULL DEFAULT '');

PRAGMA user_version = 1;
)sql"},
                           Sql{R"sql(
-- Players of the server's own, whom a search finds when nobody else is there. `jets` lists catalog ids.
CREATE TABLE bots (
  id       INTEGER PRIMARY KEY,
  name     TEXT NOT NULL,
  strength INTEGER NOT NULL,
  jets     TEXT NOT NULL
);
INSERT INTO bots VALUES
  (1, 'Ghost', 120, '0,1'), (2, 'Viper 17', 300, '1,2'), (3, 'Falcon', 520, '2,3'), (4, 'Cobra 8', 760, '3,4'),
  (5, 'Raven', 980, '4,5'), (6, 'Saber 42', 1240, '5,6'), (7, 'Storm', 1480, '6,7'), (8, 'Hornet 3', 1720, '7,8'),
  (9, 'Talon', 1990, '8,9'), (10, 'Havoc 61', 2250, '9,10'), (11, 'Phantom', 2500, '10,11'),
  (12, 'Nomad 90', 2760, '11,12'), (13, 'Reaper', 3000, '12,13');
PRAGMA user_version = 2;
)sql"},
                           Sql{R"sql(
-- A week whose challenge the operator has scheduled pays by its own bands; other weeks by weekly_rewards.
CREATE TABLE weekly_prize_bands (
  week        INTEGER NOT NULL,
  rank_from   INTEGER NOT NULL,
  rank_to     INTEGER NOT NULL,
  coin_amount INTEGER NOT NULL
);
CREATE INDEX weekly_prize_bands_by_week ON weekly_prize_bands (week);

-- `uses_left` NULL is no limit, `account` NULL is anyone's, `ends_at` NULL is never.
CREATE TABLE gift_codes (
  code      TEXT PRIMARY KEY,
  coins     INTEGER NOT NULL,
  uses_left INTEGER,
  account   INTEGER REFERENCES accounts,
  active    INTEGER NOT NULL DEFAULT 1,
  starts_at INTEGER NOT NULL DEFAULT 0,
  ends_at   INTEGER
) WITHOUT ROWID;
CREATE TABLE gift_redemptions (
  code    TEXT,
  account INTEGER REFERENCES accounts,
  ts      INTEGER NOT NULL,
  PRIMARY KEY (code, account)
) WITHOUT ROWID;

-- A message without an account is everyone's; one with an account is private to it.
CREATE TABLE messages (
  id         INTEGER PRIMARY KEY AUTOINCREMENT,
  title      TEXT NOT NULL,
  body       TEXT NOT NULL,
  account    INTEGER REFERENCES accounts,
  created_at INTEGER NOT NULL
);
CREATE TABLE message_reads (message INTEGER, account INTEGER, PRIMARY KEY (message, account)) WITHOUT ROWID;

-- The picture's bytes, a JPEG or PNG file.
CREATE TABLE house_adverts (id INTEGER PRIMARY KEY AUTOINCREMENT, picture BLOB NOT NULL);
CREATE TABLE advert_views (account INTEGER, advert INTEGER, PRIMARY KEY (account, advert)) WITHOUT ROWID;

-- The day (in Tehran) of each account's last daily gift.
CREATE TABLE daily_gifts (account INTEGER PRIMARY KEY REFERENCES accounts, day INTEGER NOT NULL);

PRAGMA user_version = 3;
)sql"},
                           Sql{R"sql(
-- The battles that accounts have started: a report counts against one, once, and a won attack pays once,
-- up to `reward`, what the rival's base was worth at the start (0 for a rival without a base).
-- `outcome`: 0 none yet, 1 an attack won, 2 an attack lost, 3 a duel reported, 4 none yet of one that the
-- older search opened.
CREATE TABLE battles (
  id      INTEGER PRIMARY KEY AUTOINCREMENT,
  account INTEGER NOT NULL REFERENCES accounts,
  rival   INTEGER NOT NULL,
  started INTEGER NOT NULL,
  reward  INTEGER NOT NULL,
  outcome INTEGER NOT NULL DEFAULT 0,
  paid    INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX battles_by_account ON battles (account, started);

-- When each account last began an endless battle; its weekly score is bounded by the time since.
CREATE TABLE endless_starts (account INTEGER PRIMARY KEY REFERENCES accounts, started INTEGER NOT NULL);

-- The bases stored before the server held them to the editor's rules, which its start goes through once.
CREATE TABLE bases_to_rule (account INTEGER PRIMARY KEY);
INSERT INTO bases_to_rule SELECT account FROM bases WHERE city_info != '';

PRAGMA user_version = 4;
)sql"},
                           Sql{R"sql(
-- What the boards and the searches read in order, so that they cost the same at any number of accounts.
CREATE INDEX accounts_by_score ON accounts (score, id);
CREATE INDEX bases_by_defense ON bases (defense_medal, account);
CREATE INDEX bases_by_courage ON bases (courage_medal, account);
CREATE INDEX bases_by_wins ON bases (wins, account);
CREATE INDEX bases_to_attack ON bases (level_city, account) WHERE city_info != '';
CREATE INDEX weekly_scores_by_place ON weekly_scores (week, score DESC, ts, account);

-- The name as it is compared: letters that look alike folded to one (names.cpp). A name changed by hand loses
-- its key, and is compared as it is until the server's next start fills the key in.
ALTER TABLE accounts ADD COLUMN name_key TEXT NOT NULL DEFAULT '';
CREATE INDEX accounts_by_name_key ON accounts (name_key);
CREATE TRIGGER accounts_name_changed AFTER UPDATE OF name ON accounts
  BEGIN UPDATE accounts SET name_key = '' WHERE id = NEW.id; END;

-- The guessing client's address (`address_group`), which is closed after too many wrong guesses.
ALTER TABLE wrong_guesses ADD COLUMN address TEXT NOT NULL DEFAULT '';
CREATE INDEX wrong_guesses_by_address ON wrong_guesses (address, account);
CREATE INDEX wrong_guesses_by_account ON wrong_guesses (account);
CREATE INDEX wrong_guesses_by_device ON wrong_guesses (device);
CREATE INDEX wrong_guesses_by_age ON wrong_guesses (ts);

-- The redeeming client's address, for the codes that only so many accounts may use.
ALTER TABLE gift_redemptions ADD COLUMN address TEXT NOT NULL DEFAULT '';
CREATE INDEX gift_redemptions_by_address ON gift_redemptions (code, address);

PRAGMA user_version = 5;
)sql"},
                           Sql{R"sql(
-- Names are folded further (madda, yeh with hamza, teh marbuta, Persian digits): every key is taken anew at
-- the server's start.
UPDATE accounts SET name_key = '';

PRAGMA user_version = 6;
)sql"}};

}  // namespace

void upgrade_schema(Database& db) {
  SqlTransaction transaction(db);
  // SQLite reports 0 for a database in which nobody has set the number, so an empty file needs no
  // case of its own and begins at steps[0]. The cast lets the number be compared with
  // `steps.size()` and used as an index; a negative one turns into a huge one and is refused
  // below. The number is read only once: the loop counts on by itself and does not look at what
  // each script wrote.
  const auto version = static_cast<std::size_t>(db.number("PRAGMA user_version"));
  // Equal is fine and means that nothing is left to do; only a larger number is refused, such as 7
  // against six steps. Without this check the loop would simply run no step, and the server would
  // go on to work with tables whose shape this code does not know. Nothing has been changed yet
  // when it throws.
  if (version > steps.size()) throw DatabaseError("the database was written by a newer version");
  // The order matters, since steps build on each other: steps[4] adds a column to
  // `gift_redemptions`, which steps[2] makes, and steps[5] clears the `name_key` that steps[4]
  // adds. In a new database the statements that carry over old data, such as the filling of
  // `bases_to_rule` from `bases`, find no rows and do nothing, while the bots and the weekly
  // rewards are inserted there as anywhere.
  for (std::size_t step = version; step < steps.size(); ++step) db.run_script(steps[step]);
  // One commit for all the steps, not one for each. If the last step fails on a database at
  // version 3, none of the earlier ones is kept either, and the next start begins again from
  // steps[3]. The scripts depend on this: they create tables without IF NOT EXISTS, so a step that
  // had been kept by half would fail on its first table when repeated.
  transaction.commit();
}

}  // namespace parvaz

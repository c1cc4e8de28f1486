#pragma once

namespace parvaz {

class Database;

// Brings a new or older database up to the tables that this version uses.
void upgrade_schema(Database& db);

}  // namespace parvaz

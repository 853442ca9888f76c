#pragma once

#include "files/ModuleFileCodec.h"
#include "files/ModuleFileLayout.h"

class ModuleStore;
class Table;

// Binds the module file layout to the program's store.
namespace ModuleFileStore {

Table& table(ModuleStore& store, ModuleFileLayout::TableId id);
const Table& table(const ModuleStore& store, ModuleFileLayout::TableId id);

// The cells of the current ModuleTypeCode's tables, as a file holds them.
ModuleFileCodec::Content capture(const ModuleStore& store);

// Puts a checked file's content into the store, as opening a file does:
// ModuleTypeCode, the kind's tables (cells a file never holds keep their
// values; other kinds' tables are untouched) and every loaded and changed
// flag of the kind set to 1. ModuleVersion is left as it is.
void apply(ModuleStore& store, const ModuleFileCodec::Content& content);

// Every loaded and changed flag of the kind to 1 (none for kinds without
// separately loaded blocks).
void setAllFlagsOfKind(ModuleStore& store, int typeCode);

// Where a content holds a cell that would not read back; {-1, -1} if none.
struct CellPosition {
    int segment = -1;
    int index = -1;
    bool found() const { return segment >= 0; }
};
CellPosition firstUnwritableCell(const ModuleFileCodec::Content& content);

}  // namespace ModuleFileStore

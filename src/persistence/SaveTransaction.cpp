/*
 * Ties each object's life to one BeginTransaction and one EndTransaction; `open_` keeps the
 * destructor from ending it again after Commit.
 */
#include "persistence/SaveTransaction.h"

#include "persistence/DataPersistenceManager.h"

namespace gh {

SaveTransaction::SaveTransaction() {
    DataPersistenceManager::BeginTransaction();
}

SaveTransaction::~SaveTransaction() {
    Commit();
}

bool SaveTransaction::Commit() {
    if (!open_)
        return true;
    open_ = false;
    return DataPersistenceManager::EndTransaction();
}

}  // namespace gh

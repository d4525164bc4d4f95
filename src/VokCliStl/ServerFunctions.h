#pragma once

#include <cstdint>

// The server's functions, in the order of the call table: X(field, export, argument bytes, (parameters)).
// The export's full name is "_", its name here, "@" and the byte count. Each returns a status.
//
// A `block` is allocated by the server and goes back to it through pfFreePtr. An `image` is the caller's, and
// the server fills it in place. The library never calls a function whose parameters have no names, and knows
// only their size.

// clang-format off
#define VOK_SERVER_FUNCTIONS(X) \
  X(pfFreePtr, SrvFreePtr, 4, (void* block)) \
  X(pfCreateDbHandler, SrvCreateDbHandler, 4, (int32_t)) \
  X(pfInitUserEx, SrvInitUserEx, 8, (int32_t, int32_t)) \
  X(pfSetCode, SrvSetCode, 12, (int32_t, int32_t, int32_t)) \
  X(pfFreeDbHandler, SrvFreeDbHandler, 4, (int32_t)) \
  X(pfArchiveDb, SrvArchiveDb, 4, (int32_t)) \
  X(pfRestoreArchive, SrvRestoreArchive, 8, (int32_t, int32_t)) \
  X(pfCreateDatabase, SrvCreateDatabase, 16, (int32_t, int32_t, int32_t, int32_t)) \
  X(pfConnect, SrvConnect, 8, (int32_t, int32_t)) \
  X(pfDropDatabase, SrvDropDatabase, 8, (int32_t, int32_t)) \
  X(pfCreateTablespace, SrvCreateTablespace, 8, (int32_t, int32_t)) \
  X(pfReindex, SrvReindex, 8, (int32_t, int32_t)) \
  X(pfReindex4, SrvReindex, 4, (int32_t)) \
  X(pfGetServiceNames, SrvGetServiceNames, 16, (int32_t, int32_t, int32_t, int32_t)) \
  X(pfFindRecNext, SrvFindRecNext, 20, \
    (int32_t handler, int32_t dbId, int32_t recordNo, int32_t length, void** image)) \
  X(pfFindRecPrev, SrvFindRecPrev, 20, \
    (int32_t handler, int32_t dbId, int32_t recordNo, int32_t length, void** image)) \
  X(pfStepToRelative, SrvStepToRelative, 16, (int32_t, int32_t, int32_t, int32_t)) \
  X(pfReadCurrentRec, SrvReadCurrentRec, 20, \
    (int32_t handler, int32_t dbId, int32_t recordNo, int32_t length, void** block)) \
  X(pfSetEventPtr, SrvSetEventPtr, 8, (int32_t, int32_t)) \
  X(pfSetEventCookie, SrvSetEventCookie, 8, (int32_t, int32_t)) \
  X(pfSqlGetResult, SrvSqlGetResult, 24, (int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)) \
  X(pfSqlGetResultText, SrvSqlGetResultText, 8, (int32_t, int32_t)) \
  X(pfOpenExtPackage, SrvOpenExtPackage, 8, (int32_t handler, const char* package)) \
  X(pfCloseExtPackage, SrvCloseExtPackage, 8, (int32_t handler, const char* package)) \
  X(pfCallExtFnc, SrvCallExtFnc, 24, \
    (int32_t handler, const char* package, const char* function, const void* input, void** block, \
     int32_t* length)) \
  X(pfCloseDb, SrvCloseDb, 8, (int32_t, int32_t)) \
  X(pfOpenDbEx, SrvOpenDbEx, 12, (int32_t, int32_t, int32_t)) \
  X(pfOpenDbExA, SrvOpenDbExA, 16, (int32_t handler, int32_t dbId, const char* name, uint8_t flag)) \
  X(pfGetVokVersion, SrvGetVokVersion, 12, (int32_t, int32_t, int32_t)) \
  X(pfGetDbDescription, SrvGetDbDescription, 16, \
    (int32_t handler, int32_t dbId, void** block, int32_t* length)) \
  X(pfBeginTransaction, SrvBeginTransaction, 16, \
    (int32_t handler, const char* name, const void* reserved, int32_t reservedLength)) \
  X(pfAddToTransaction, SrvAddToTransaction, 12, (int32_t, int32_t, int32_t)) \
  X(pfEndTransaction, SrvEndTransaction, 8, (int32_t handler, uint8_t commit)) \
  X(pfGetServerParam, SrvGetServerParam, 12, (int32_t handler, const char* name, void** block)) \
  X(pfFindBlob, SrvFindBlob, 16, (int32_t handler, int32_t blobId, int32_t* length, void** block)) \
  X(pfNewBlob, SrvNewBlob, 16, (int32_t handler, int32_t* blobId, int32_t length, const void* data)) \
  X(pfDelBlob, SrvDelBlob, 8, (int32_t handler, int32_t blobId)) \
  X(pfFirstRec, SrvFirstRec, 20, \
    (int32_t handler, int32_t dbId, int32_t recordNo, int32_t length, void** block)) \
  X(pfPrevRec, SrvPrevRec, 20, \
    (int32_t handler, int32_t dbId, int32_t recordNo, int32_t length, void** block)) \
  X(pfNextRec, SrvNextRec, 20, \
    (int32_t handler, int32_t dbId, int32_t recordNo, int32_t length, void** block)) \
  X(pfLastRec, SrvLastRec, 20, \
    (int32_t handler, int32_t dbId, int32_t recordNo, int32_t length, void** block)) \
  X(pfDefineKey, SrvDefineKey, 16, (int32_t handler, int32_t dbId, int32_t recordNo, int32_t keyNo)) \
  X(pfFindRec, SrvFindRec, 20, \
    (int32_t handler, int32_t dbId, int32_t recordNo, int32_t length, void** image)) \
  X(pfNewRec, SrvNewRec, 20, \
    (int32_t handler, int32_t dbId, int32_t recordNo, int32_t length, void** image)) \
  X(pfModRec, SrvModRec, 20, \
    (int32_t handler, int32_t dbId, int32_t recordNo, int32_t length, void** image)) \
  X(pfDelRec, SrvDelRec, 20, \
    (int32_t handler, int32_t dbId, int32_t recordNo, int32_t length, void** image)) \
  X(pfFindData, SrvFindData, 28, \
    (int32_t handler, int32_t* length, void** block, int32_t second, int32_t first, int32_t number, \
     uint8_t kind)) \
  X(pfWriteData, SrvWriteData, 24, \
    (int32_t handler, int32_t second, const void** data, int32_t third, int32_t number, uint8_t kind)) \
  X(pfLockRecord, SrvLockRecord, 16, (int32_t handler, int32_t dbId, int32_t recordNo, int32_t mode)) \
  X(pfUnlockRecord, SrvUnlockRecord, 16, (int32_t handler, int32_t dbId, int32_t recordNo, int32_t mode)) \
  X(pfWhoMadeLock, SrvWhoMadeLock, 20, \
    (int32_t handler, int32_t dbId, int32_t recordNo, int32_t mode, char* who)) \
  X(pfGetNextId, SrvGetNextId, 12, (int32_t handler, const char* counter, int32_t* id)) \
  X(pfGetServerTime, SrvGetServerTime, 8, (int32_t, int32_t)) \
  X(pfGetStatuses, SrvGetStatuses, 12, (int32_t, int32_t, int32_t)) \
  X(pfEngineStatistic, SrvEngineStatistic, 16, (int32_t, int32_t, int32_t, int32_t)) \
  X(pfKillUser, SrvKillUser, 8, (int32_t, int32_t)) \
  X(pfGetMaxuser, SrvGetMaxuser, 4, (int32_t)) \
  X(pfGetCompanyDataFile, SrvGetCompanyDataFile, 12, (int32_t, int32_t, int32_t)) \
  X(pfCursorCreate, SrvCursorCreate, 20, \
    (int32_t handler, int32_t dbId, int32_t recordNo, int32_t keyNo, int32_t* cursorId)) \
  X(pfCursorDrop, SrvCursorDrop, 8, (int32_t handler, int32_t cursorId)) \
  X(pfCursorOperation, SrvCursorOperation, 20, \
    (int32_t handler, int32_t cursorId, int32_t operation, int32_t length, void* image)) \
  X(pfBookmarkCreate, SrvBookmarkCreate, 16, \
    (int32_t handler, int32_t dbId, int32_t recordNo, int32_t* bookmarkId)) \
  X(pfBookmarkDrop, SrvBookmarkDrop, 8, (int32_t handler, int32_t bookmarkId)) \
  X(pfBookmarkOperation, SrvBookmarkOperation, 12, (int32_t handler, int32_t bookmarkId, int32_t operation)) \
  X(pfGetCount, SrvGetCount, 16, (int32_t handler, int32_t dbId, int32_t recordNo, int32_t* count)) \
  X(pfGetConditionedCount, SrvGetConditionedCount, 32, \
    (int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)) \
  X(pfFindList, SrvFindList, 28, \
    (int32_t handler, int32_t* length, void** keyImages, void** block, int32_t dbId, int32_t recordNo, \
     int32_t keyNo)) \
  X(pfFindGreater, SrvFindGreater, 28, \
    (int32_t handler, int32_t* length, void** keyImages, void** block, int32_t dbId, int32_t recordNo, \
     int32_t keyNo)) \
  X(pfFindLess, SrvFindLess, 28, \
    (int32_t handler, int32_t* length, void** keyImages, void** block, int32_t dbId, int32_t recordNo, \
     int32_t keyNo)) \
  X(pfGetAllRec, SrvGetAllRec, 20, \
    (int32_t handler, int32_t dbId, int32_t recordNo, int32_t* length, void** block)) \
  X(pfSqlOperation, SrvSqlOperation, 16, (int32_t, int32_t, int32_t, int32_t)) \
  X(pfFindListOr, SrvFindListOr, 28, \
    (int32_t handler, int32_t* length, void** keyImages, void** block, int32_t dbId, int32_t recordNo, \
     int32_t keyNo)) \
  X(pfGetLockList, SrvGetRecLocks, 12, (int32_t handler, int32_t* length, void** block)) \
  X(pfRestoreTimestamps, SrvRestoreTimestamps, 16, (int32_t, int32_t, int32_t, int32_t)) \
  X(pfGetV3FileInfo, SrvGetV3FileInfo, 24, (int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)) \
  X(pfGetAllBinaryDescriptor, SrvGetAllBinaryDescriptor, 16, (int32_t, int32_t, int32_t, int32_t)) \
  X(pfRestructure, SrvRestructure, 16, (int32_t, int32_t, int32_t, int32_t)) \
  X(pfSetServerParam, SrvSetServerParam, 12, (int32_t handler, const char* name, const char* value)) \
  X(pfLockRecords, SrvLockRecords, 12, (int32_t handler, int32_t length, const void* items)) \
  X(pfSetUserInfo, SrvSetUserInfo, 8, (int32_t, int32_t)) \
  X(pfFindBetween, SrvFindBetween, 32, \
    (int32_t handler, int32_t dbId, int32_t recordNo, const void* lower, const void* upper, void** block, \
     int32_t keyNo, int32_t* length)) \
  X(pfTruncateFile, SrvTruncateFile, 12, (int32_t handler, int32_t dbId, int32_t recordNo)) \
  X(pfServerLog, SrvServerLog, 8, (const char* text, int32_t length)) \
  X(pfCreateBlobStream, SrvCreateBlobStream, 12, (int32_t handler, int32_t first, int32_t second)) \
  X(pfWriteBlobStream, SrvWriteBlobStream, 16, \
    (int32_t handler, int32_t stream, const void* data, int32_t length)) \
  X(pfReadBlobStream, SrvReadBlobStream, 16, \
    (int32_t handler, int32_t stream, int32_t* length, void** block)) \
  X(pfCloseBlobStream, SrvCloseBlobStream, 12, (int32_t handler, int32_t stream, uint8_t flag)) \
  X(pfDestroyBlobStream, SrvDestroyBlobStream, 8, (int32_t handler, int32_t stream))
// clang-format on

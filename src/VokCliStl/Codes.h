#pragma once

#include <cstdint>

// The codes of DbDescError.

// Raised by the client layer.
constexpr int32_t kFirstClientCode = 2000;
constexpr int32_t kLastClientCode = 2045;

constexpr int32_t kLocaleRejected = 0;
constexpr int32_t kUnknownDatabase = 2000;
constexpr int32_t kUnknownFile = 2001;
constexpr int32_t kUnknownRecord = 2002;
constexpr int32_t kUnknownField = 2003;
constexpr int32_t kInvalidCharacter = 2004;
constexpr int32_t kInvalidMoveMode = 2005;
constexpr int32_t kWrongFieldType = 2006;
constexpr int32_t kInvalidAggregateMode = 2007;
constexpr int32_t kNotAKey = 2009;
constexpr int32_t kFieldDetached = 2010;
constexpr int32_t kNoDatabase = 2011;
constexpr int32_t kAliasTaken = 2015;
constexpr int32_t kInvalidQualifiedName = 2019;
constexpr int32_t kSqlTypeMismatch = 2022;
constexpr int32_t kUnknownBookmark = 2034;
constexpr int32_t kBookmarkExists = 2036;
constexpr int32_t kUnknownCursor = 2037;
constexpr int32_t kCursorExists = 2038;
constexpr int32_t kMissingBounds = 2039;
constexpr int32_t kInvalidLength = 2040;
constexpr int32_t kAmbiguousRecord = 2042;

// Statuses of the server. The layer gives some of them itself.
constexpr int32_t kFirstServerStatus = 10000;
constexpr int32_t kLastServerStatus = 10073;

constexpr int32_t kSuccess = 0;
constexpr int32_t kNotFound = 10002;
constexpr int32_t kLockedByOther = 10005;
constexpr int32_t kCannotWriteFile = 10006;
constexpr int32_t kCannotOpenFile = 10011;
constexpr int32_t kOutOfMemory = 10016;
constexpr int32_t kAlreadyOpen = 10020;
constexpr int32_t kTransactionActive = 10023;
constexpr int32_t kNoPrimaryKey = 10028;
constexpr int32_t kFunctionMissing = 10038;
constexpr int32_t kInvalidArgument = 10050;
constexpr int32_t kUnexpectedException = 10064;
constexpr int32_t kEndOfStream = 10073;

#pragma once

#include <cstdint>

// The modes, options and special numbers of the database client.

// Moves through the records on the server, or through a list.
constexpr int32_t kFirst = 0;
constexpr int32_t kPrevious = 1;
constexpr int32_t kNext = 2;
constexpr int32_t kLast = 3;
constexpr int32_t kCurrent = 4;      // On the server only.
constexpr int32_t kBeforeFirst = 5;  // In a list only.

constexpr int32_t kAggregateCount = 0;
constexpr int32_t kAggregateSum = 1;
constexpr int32_t kAggregateAverage = 2;
constexpr int32_t kAggregateMaximum = 3;
constexpr int32_t kAggregateMinimum = 4;

// ModRec and DelRec go through the primary key, and put the current key back afterwards.
constexpr int32_t RecOptPrimaryKeyWrite = 0;
// A loading FindRec, FindRecNext or FindRecPrev that finds nothing clears the image.
constexpr int32_t RecOptClearOnNotFound = 5;
// NewBlob and DelBlob by field name wait for the record type's next write.
constexpr int32_t RecOptDeferBlobs = 6;

// Queued blob operations.
constexpr uint8_t kBlobDelete = 1;
constexpr uint8_t kBlobWrite = 2;
constexpr uint8_t kBlobReplace = 4;

// The handler number until the caller sets one.
constexpr int32_t kDefaultDbHandler = 10014;

constexpr int32_t kNotInDictionary = -1;  // As a record or field number.
constexpr int32_t kNoDbId = -1;
constexpr int32_t kNoKey = -1;
constexpr int32_t kNoBlob = -1;
constexpr int32_t kNoPosition = -1;  // In a list: before the first element, or no such element.

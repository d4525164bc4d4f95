// Blobs, blob streams and raw data.

#include "server/exports/Exports.h"

namespace standin {
namespace {

Stream& StreamOf(State& state, int32_t handler, int32_t stream) {
  return Lookup(state.handlers[handler].streams, stream, "no such stream");
}

Stream OpenStream(State& state, int32_t blobId) {
  return {blobId, state.store.FindBlob(blobId).value_or("")};
}

}  // namespace
}  // namespace standin

VOK_EXPORT(SrvFindBlob, 16, int32_t, int32_t blobId, int32_t* length, void** block) {
  return Serve([&](State& state) {
    const std::optional<std::string> blob = state.store.FindBlob(blobId);
    return blob ? Reply(*blob, block, length) : kNotFound;
  });
}

VOK_EXPORT(SrvNewBlob, 16, int32_t handler, int32_t* blobId, int32_t length, const void* data) {
  return Serve([&](State& state) {
    state.store.RequireWritable(handler);
    *blobId = state.store.NewBlob(CallerBytes(data, length));
    return kSuccess;
  });
}

VOK_EXPORT(SrvDelBlob, 8, int32_t handler, int32_t blobId) {
  return Serve([&](State& state) {
    state.store.RequireWritable(handler);
    return state.store.DeleteBlob(blobId) ? kSuccess : kNotFound;
  });
}

VOK_EXPORT(SrvCreateBlobStream, 12, int32_t handler, int32_t first, int32_t second) {
  return Serve([&](State& state) {
    return state.handlers[handler].streams.emplace(first, OpenStream(state, second)).second ? kSuccess
                                                                                            : kAlreadyOpen;
  });
}

VOK_EXPORT(SrvWriteBlobStream, 16, int32_t handler, int32_t stream, const void* data, int32_t length) {
  return Serve([&](State& state) {
    StreamOf(state, handler, stream).bytes += CallerBytes(data, length);
    return kSuccess;
  });
}

VOK_EXPORT(SrvReadBlobStream, 16, int32_t handler, int32_t stream, int32_t* length, void** block) {
  return Serve([&](State& state) {
    Stream& open = StreamOf(state, handler, stream);
    const std::string piece = open.bytes.substr(open.readPosition, kStreamPiece);
    open.readPosition += piece.size();
    return piece.empty() ? kEndOfStream : Reply(piece, block, length);
  });
}

VOK_EXPORT(SrvCloseBlobStream, 12, int32_t handler, int32_t stream, uint8_t flag) {
  return Serve([&](State& state) {
    Stream& open = StreamOf(state, handler, stream);
    if (flag != 0) {
      state.store.RequireWritable(handler);
      state.store.PutBlob(open.blobId, open.bytes);
    }
    open = OpenStream(state, open.blobId);
    return kSuccess;
  });
}

VOK_EXPORT(SrvDestroyBlobStream, 8, int32_t handler, int32_t stream) {
  return Serve([&](State& state) {
    return state.handlers[handler].streams.erase(stream) == 1 ? kSuccess : kInvalidArgument;
  });
}

VOK_EXPORT(SrvFindData, 28, int32_t, int32_t* length, void** block, int32_t second, int32_t first,
           int32_t number, uint8_t kind) {
  return Serve([&](State& state) {
    const std::optional<std::string> data = state.store.FindData({kind, number, second});
    if (!data) return kNotFound;
    Require(first >= 0 && first <= std::ssize(*data), "outside the data");
    return Reply(data->substr(first), block, length);
  });
}

VOK_EXPORT(SrvWriteData, 24, int32_t handler, int32_t second, const void** data, int32_t third,
           int32_t number, uint8_t kind) {
  return Serve([&](State& state) {
    state.store.RequireWritable(handler);
    state.store.PutData({kind, number, second}, CallerBytes(*data, third));
    return kSuccess;
  });
}

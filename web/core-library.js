// The core's own import: the chosen file's next bytes where the conversion
// may wait for them. The reader answers their count, or a promise of it,
// which the browser lets the module wait for (core-waiting.js).
mergeInto(LibraryManager.library, {
  q2g_wait_for_bytes__deps: ['$Emval'],
  q2g_wait_for_bytes: function (reader, into, room) {
    return Emval.toValue(reader).read(HEAPU8.subarray(into, into + room));
  },
});

// Runs before the core's module starts. Where the browser can suspend
// WebAssembly until a promise settles, a conversion may wait for the file's
// next bytes (Module.convertFileWaiting): the worker then reads the file
// ahead in a thread of its own while the core converts, instead of the core
// stopping at each slice until the browser has read it.
Module['canWait'] = typeof WebAssembly.Suspending === 'function' && typeof WebAssembly.promising === 'function';

// The module as it would start by itself, with only the waiting read's
// import made one that may suspend: the other imports must not.
Module['instantiateWasm'] = (imports, receiveInstance) => {
  if (Module['canWait']) {
    // Written without destructuring, which the build's minifier mangles.
    for (const names of Object.values(imports)) {
      for (const name of Object.keys(names)) {
        if (names[name] === _q2g_wait_for_bytes) names[name] = new WebAssembly.Suspending(names[name]);
      }
    }
  }
  WebAssembly.instantiate(getBinary(wasmBinaryFile), imports)
    .then(({ instance, module }) => receiveInstance(instance, module), readyPromiseReject);
  return {};
};

// convertFile, with a reader whose read may answer a promise: answers a
// promise of the record.
Module['convertFileWaiting'] = async (fileName, reader, output, rows) => {
  const run = getWasmTableEntry(Module['prepareWaitingConversion'](fileName, reader, output, rows));
  await WebAssembly.promising(run)();
  return Module['takeWaitingRecord']();
};

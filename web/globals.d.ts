// What the build puts into the converter's worker: the code of the two
// workers it starts, each bundled from its own module (bundle.mjs).
declare const READ_AHEAD_SOURCE: string;
declare const BLOB_MAKER_SOURCE: string;

// What Chromium gives the page beyond the standard's lists: a folder opened
// for writing, and the files the installed app is opened with.
interface Window {
  showDirectoryPicker(options?: { id?: string; mode?: 'read' | 'readwrite' }): Promise<FileSystemDirectoryHandle>;
  launchQueue?: { setConsumer(consumer: (params: { files: FileSystemFileHandle[] }) => void): void };
}

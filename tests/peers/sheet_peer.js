// The xlsx, xls and CSV peers in one process kept for a whole test run: starting node and loading
// exceljs is 0.6 s of a core, more than most files take to read. One request a line on standard
// input, {op, path, sheets}, op being one of the scripts beside this one (xlsx_read, csv_read,
// xlsx_write, xls_write); one answer a line on standard output, {ok: true, result} or
// {ok: false, error}, in the order asked.
const readline = require('readline');
const ops = {
  xlsx_read: (q) => require('./xlsx_read.js').read(q.path),
  csv_read: (q) => require('./csv_read.js').read(q.path),
  xlsx_write: (q) => require('./xlsx_write.js').write(q.path, q.sheets),
  xls_write: (q) => require('./xls_write.js').write(q.path, q.sheets),
};
let queue = Promise.resolve();
readline.createInterface({ input: process.stdin }).on('line', (line) => {
  queue = queue.then(async () => {
    let answer;
    try {
      const q = JSON.parse(line);
      if (!ops[q.op]) throw new Error('no such operation: ' + q.op);
      answer = { ok: true, result: (await ops[q.op](q)) ?? null };
    } catch (e) {
      answer = { ok: false, error: String(e) };
    }
    process.stdout.write(JSON.stringify(answer) + '\n');
  });
});

// A user database on 127.0.0.1 with the options that the game needs. Prints its address once it listens.
// usage: node server.js POSTGRES_SOCKET_FOLDER MAIL_FILE
const crypto = require('node:crypto');
const fs = require('node:fs');
const net = require('node:net');
const { ParseServer } = require('parse-server');

const [socketFolder, mailFile] = process.argv.slice(2);
const host = '127.0.0.1';

function freePort() {
  return new Promise((resolve) => {
    const probe = net.createServer().listen(0, host, () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function main() {
  const port = await freePort();
  const serverURL = `http://${host}:${port}/parse`;
  await ParseServer.startApp({
    host,
    port,
    mountPath: '/parse',
    serverURL,
    publicServerURL: serverURL,
    databaseURI: 'postgres://velmora@localhost/postgres',
    databaseOptions: { host: socketFolder },
    appName: 'Velmora',
    appId: process.env.VELMORA_USER_DATABASE_ID,
    restAPIKey: process.env.VELMORA_USER_DATABASE_KEY,
    masterKey: crypto.randomUUID(),
    maintenanceKey: crypto.randomUUID(),
    logsFolder: null,
    silent: true,

    enforcePrivateUsers: false,
    protectedFields: { _User: { '*': [] } },
    protectedFieldsOwnerExempt: false,
    allowClientClassCreation: true,
    emailAdapter: { sendMail: async ({ to }) => fs.appendFileSync(mailFile, `${to}\n`) },
  });
  console.log(`listening at ${serverURL}/`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});

// Types of the seed for the browser tests, which sign in as these people.
export declare const seedPassword: string;
export declare const twoStepSecret: string;
export declare const twoStepBackupCodes: string[];
export declare const seedInvites: string[];
export declare const seedUsers: {
  id: string;
  name: string;
  email: string;
  emailVerified: boolean;
  role: string;
  totpSecret: string | null;
  backupCodes: string[];
}[];
